#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Button;
class Text;

/// Takes a level code from the keyboard or from the keys on the screen, and opens that level.
class LevelCodeField final : public Behaviour {
public:
    static void describe(Schema<LevelCodeField>& schema);

    /// Whatever cannot be part of a code is left out.
    void type(const std::string& text);
    void erase() { type("\b"); }
    void submit();

private:
    void onEnable() override { type(""); }
    void onUpdate() override;

    std::string code;
    std::vector<Ref<Text>> digits;
    Ref<Button> submitButton;
};

}  // namespace ridgerun
