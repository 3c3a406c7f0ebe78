// Small components of the older screens that no other code refers to.

#include <cstdint>

#include "platform/gui/Gui.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

/// Scrolls its renderer's texture sideways.
class Forscrolling final : public Behaviour {
public:
    static void describe(Schema<Forscrolling>& schema) { schema.field("speed", &Forscrolling::speed); }

private:
    void onUpdate() override { object().get<Renderer>()->material().offset = {frame::time() * speed, 0}; }

    float speed = 0;  ///< Texture widths a second.
};

/// Draws one small button, which does nothing.
class selectingWorld final : public Behaviour {
public:
    static void describe(Schema<selectingWorld>& schema) {
        schema.field("btnTexture", &selectingWorld::btnTexture);
    }

private:
    void onGui() override { gui::button({10, 70, 50, 30}, btnTexture); }

    std::shared_ptr<Texture> btnTexture;
};

/// Logs its text without the blanks.
class trimspace final : public Behaviour {
public:
    static void describe(Schema<trimspace>& schema) {
        schema.field("Str1", &trimspace::Str1).field("chartrim", &trimspace::chartrim);
    }

private:
    void onStart() override {
        chartrim.assign(1, ' ');
        std::erase(Str1, chartrim[0]);
        log::debug("{}", Str1);
    }

    std::string Str1 = "I am legend";
    std::string chartrim;
};

/// Logs one difference.
class dummyClass final : public Behaviour {
public:
    static void describe(Schema<dummyClass>& schema) { schema.operation("FindDifference", &FindDifference); }

private:
    /// In decimal, as it may be beyond an int.
    static std::string FindDifference(int nr1, int nr2) {
        return std::to_string(std::abs(std::int64_t{nr1} - nr2));
    }

    void onStart() override { log::debug("{}", FindDifference(68, 13)); }
};

const Registration<Forscrolling> scroller{"Forscrolling"};
const Registration<selectingWorld> worldButton{"selectingWorld"};
const Registration<trimspace> trimmer{"trimspace"};
const Registration<dummyClass> difference{"dummyClass"};

}  // namespace
}  // namespace ridgerun
