#include <cstdlib>

#include "platform/app/Application.h"
#include "platform/base/Log.h"

int main() {
    using namespace ridgerun;
    try {
        Application game{{.dataFolder = Application::userDataFolder(), .windowed = true}};
        game.start();
        game.play();
        return EXIT_SUCCESS;
    } catch (const std::exception& reason) {
        log::warning("{}", reason.what());
        return EXIT_FAILURE;
    }
}
