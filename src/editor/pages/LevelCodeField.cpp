/*
 * Every change to the code goes through `type`: the text typed in a frame, the operations and, as
 * a backspace, `erase`. It edits `code`, then redraws the digits and the submit button from it.
 * Enabling the page calls it with empty text, so that the display matches `code` from the start.
 */
#include "editor/pages/LevelCodeField.h"

#include "editor/store/LevelParser.h"
#include "editor/store/StoredLevels.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<LevelCodeField> registration{"LevelCodeField"};
}

void LevelCodeField::describe(Schema<LevelCodeField>& schema) {
    schema.field("code", &LevelCodeField::code)
        .field("digits", &LevelCodeField::digits)
        .field("submitButton", &LevelCodeField::submitButton)
        .operation("type", &LevelCodeField::type)
        .operation("erase", &LevelCodeField::erase)
        .operation("submit", &LevelCodeField::submit);
}

void LevelCodeField::onUpdate() {
    if (!input::typedText().empty() && !LevelParser::isWaiting()) type(input::typedText());
}

void LevelCodeField::type(const std::string& text) {
    // Keys apply in order, so a backspace in the middle of the text removes the character before
    // it. Keys past the full length are dropped.
    for (const char key : text) {
        if (key == '\b' && !code.empty()) code.pop_back();
        if (storedLevels::codeDigits.find(key) != std::string::npos &&
            code.size() < storedLevels::codeLength) {
            code += key;
        }
    }
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i]->text = i < code.size() ? code.substr(i, 1) : "";
    submitButton->interactable = storedLevels::isCode(code);
}

void LevelCodeField::submit() { LevelParser::mee->getLevelDataAt(code, false); }

}  // namespace ridgerun
