#pragma once

#include <string>

#include "platform/clients/screens/SystemScreen.h"

namespace ridgerun {

class Text;

/// A question that has to be answered before the game goes on.
class SystemDialog final : public SystemScreen {
public:
    static void describe(Schema<SystemDialog>& schema);

    void ask(std::string text, Callback<bool> onAnswer);

private:
    Ref<Text> subject;
};

}  // namespace ridgerun
