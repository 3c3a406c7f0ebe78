/*
 * Adds a line to one list in each lifecycle callback except the update, which runs `eachFrame`
 * instead. The list is shared by all recorders, so it also keeps the order of events between
 * objects. `take` empties it, so a second call straight after the first gives nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Binding.h"

namespace ridgerun {

/// A behaviour that writes down what happens to it, as "name.event".
class Recorder final : public Behaviour {
public:
    static void describe(Schema<Recorder>& schema);

    /// What all recorders have noted since this was last asked.
    static std::vector<std::string> take() { return std::exchange(*notes, {}); }
    void note(const std::string& event) const { notes->push_back(object().name + '.' + event); }
    void ring() { note("ring"); }

    struct Row {
        static void describe(Schema<Row>& schema);
        int count = 0;
        Ref<Object> target;
    };

    int number = 0;
    Ref<Object> target;
    std::vector<Ref<Recorder>> peers;
    std::vector<Row> rows;
    Binding action;
    std::function<void()> eachFrame;

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onUpdate() override {
        // Calling an empty std::function throws std::bad_function_call, so a recorder without one
        // must skip this.
        if (eachFrame) eachFrame();
    }

    static inline PerLaunch<std::vector<std::string>> notes;
};

}  // namespace ridgerun
