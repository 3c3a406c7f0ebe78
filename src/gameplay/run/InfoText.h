#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The note that appears for a moment when a coin is picked up.
class InfoText final : public Behaviour {
public:
    static void describe(Schema<InfoText>& schema);

    static inline Ref<InfoText> obj;

    void ShowText();
    void Showw();
    void Hidee();
    void ResetVal();

private:
    void onStart() override;

    Vec3 pos{};
};

}  // namespace ridgerun
