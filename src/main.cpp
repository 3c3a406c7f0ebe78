#include <cstdlib>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {
/// What a player may ask for when starting the game.
constexpr std::string_view olderOption = "--older";
constexpr int badOptionStatus = 2;
}  // namespace

int main(int argumentCount, char** arguments) {
    using namespace ridgerun;
    bool older = false;
    for (int index = 1; index < argumentCount; ++index) {
        const std::string_view argument = arguments[index];
        if (argument == olderOption) {
            older = true;
            continue;
        }
        log::warning("unknown option \"{}\"; the only one is {}, which starts the older game", argument,
                     olderOption);
        return badOptionStatus;
    }
    try {
        Application game{{.dataFolder = Application::userDataFolder(), .windowed = true}};
        // Tests and the playtest tool keep the fixed seed, for the same game every time; a player's launch
        // must not, or every device would draw the same level codes.
        Random::shared() = Random::unforeseen();
        if (older)
            game.loadScene("OlderSplash");
        else
            game.start();
        game.play();
        return EXIT_SUCCESS;
    } catch (const std::exception& reason) {
        log::warning("{}", reason.what());
        return EXIT_FAILURE;
    }
}
