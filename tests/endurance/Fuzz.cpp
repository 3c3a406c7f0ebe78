#include <cstdlib>
#include <map>

#include "driver/Script.h"
#include "driver/Session.h"
#include "editor/store/LevelDocument.h"
#include "platform/base/Strings.h"
#include "platform/clients/ServerCloudStore.h"
#include "platform/scene/Scene.h"
#include "platform/settings/SettingsStore.h"
#include "services/XMLReader.h"

namespace ridgerun {
namespace {

/// A launch with the services and the menu up. Inputs pile up on it, and now and then it begins afresh.
class Device {
public:
    static Device& get() {
        static Device device;
        constexpr int inputsPerLaunch = 3000;
        if (device.inputs++ % inputsPerLaunch == 0)
            device.play(
                {"relaunch", "set setting:IsGotWelcomeGift true", "launch", "until scene 2GlidmorMenu 20"});
        return device;
    }

    /// A fault throws, which the fuzzer takes for a crash.
    void play(std::initializer_list<std::string_view> lines) {
        for (const auto line : lines) script.runLine(line);
    }

private:
    Session session{{}};
    Script script{session};
    int inputs = 0;
};

/// What the reader takes is opened as a player would open it, and ridden for a second.
void levelDocument(std::string_view bytes) {
    const auto level = LevelDocument::read(bytes);
    if (!level) return;
    if (!LevelDocument::read(level->write())) std::abort();
    Device& device = Device::get();
    SettingsStore::setString("111111", level->write());
    device.play({"call LevelParser.getLevelDataAt 111111 false", "until scene LEVEL_USERS 5",
                 "hold ForwardInput 1", "scene 2GlidmorMenu", "wait 0.05"});
    SettingsStore::remove("111111");
}

void cloudReply(std::string_view bytes) {
    for (const std::string& name : ServerCloudStore::filesIn(bytes).value_or(std::vector<std::string>{})) {
        if (name.find_first_of("/?%") != name.npos) std::abort();
    }
    const CloudObject object = CloudObject::fromJson(bytes);
    if (CloudObject::fromJson(object.toJson()).fields != object.fields) std::abort();
    levelDocument(object.get("xml"));
}

void useConfiguration(Device& device) {
    device.play({"call AdManager.RunActions LC 3 100", "call AdManager.RunActions LF 3 0",
                 "call AdManager.RequestRewardVideo", "wait 0.05"});
}

void commonFile(std::string_view bytes) {
    Device& device = Device::get();
    scene::findComponent<XMLReader>()->applyCommonFile(bytes);
    useConfiguration(device);
}

void categoryFile(std::string_view bytes) {
    Device& device = Device::get();
    scene::findComponent<XMLReader>()->applyCategoryFile(bytes);
    useConfiguration(device);
}

/// Each line is a key, "=" and its value, stored as an int if it is one. Then the game reads all that it
/// keeps.
void storedValues(std::string_view bytes) {
    Device& device = Device::get();
    for (const auto line : strings::split(bytes, '\n')) {
        const std::string_view key = line.substr(0, line.find('='));
        const std::string_view value = line.substr(std::min(key.size() + 1, line.size()));
        const auto number = strings::toInt(value);
        number ? SettingsStore::setInt(key, *number) : SettingsStore::setString(key, value);
    }
    device.play({"call DailyBonus_KN.ClaimBonus", "call Daily_New.CheckAvailability",
                 "call LevelSelection_Kovrin.Open", "call UpgradeController_KN.SelectCategory Bike",
                 "call UpgradeController_KN.chooseItem 2", "call UpgradeController_KN.isItemLocked",
                 "call UserLevels_KN.OpenCreatedLvlPop", "call UserLevels_KN.OpenDownloadedLevels",
                 "call AdManager.RunActions LC 1 100", "wait 0.02", "call LevelSelection_Kovrin.Close",
                 "call UserLevels_KN.CloseLists"});
}

using Target = void (*)(std::string_view);

const std::map<std::string_view, Target> targets{
    {"level", levelDocument},   {"cloud", cloudReply},    {"common", commonFile},
    {"category", categoryFile}, {"stored", storedValues},
};

}  // namespace
}  // namespace ridgerun

/// FUZZ_TARGET in the environment names what is fed; its first inputs are in corpus/ under that name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const name = std::getenv("FUZZ_TARGET");
    ridgerun::targets.at(name ? name : "level")({reinterpret_cast<const char*>(data), size});
    return 0;
}
