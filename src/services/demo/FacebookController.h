#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The demo's use of the social client. Every outcome is only logged.
class FacebookController final : public Behaviour {
public:
    static void describe(Schema<FacebookController>& schema);

    static inline Ref<FacebookController> instance;

    /// Logs out instead if the player is logged in.
    void FBLogIn();
    void FBLogOut();
    void FBShare();

private:
    void onCreate() override;
    void onInitialised();

    std::vector<std::string> perms{"public_profile", "email"};
};

}  // namespace ridgerun
