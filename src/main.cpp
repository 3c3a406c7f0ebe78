#include <cstdlib>

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

int main() {
    using namespace ridgerun;
    try {
        Application game{{.dataFolder = Application::userDataFolder(), .windowed = true}};
        // Tests and the playtest tool keep the fixed seed, for the same game every time; a player's launch
        // must not, or every device would draw the same level codes.
        Random::shared() = Random::unforeseen();
        game.start();
        game.play();
        return EXIT_SUCCESS;
    } catch (const std::exception& reason) {
        log::warning("{}", reason.what());
        return EXIT_FAILURE;
    }
}
