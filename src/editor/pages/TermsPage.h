#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Text;

/// Shows the publishing terms inside the game, for when there is no server whose page a browser could open.
class TermsPage final : public Behaviour {
public:
    static void describe(Schema<TermsPage>& schema);

private:
    void onEnable() override;

    Ref<Text> clauses;
};

}  // namespace ridgerun
