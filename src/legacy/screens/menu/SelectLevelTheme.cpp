/*
 * Answers taps on the theme page by changing the textures of the three length buttons, and logs
 * taps on its other buttons. BtnClicks finds the tapped length and choose repaints all three.
 */
#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/TapPage.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

using olderScreen::isHit;

constexpr std::array lengths{250, 500, 1000};

// Takes an index into lengths, not a length: 0 gives "250Mts". The same name serves to test the
// tap and to find the texture.
std::string toggleOf(std::size_t length) { return fmt::format("{}Mts", lengths[length]); }

/// The older theme page. Its three lengths show which is chosen, but no choice is recorded.
class SelectLevelTheme final : public TapPage {
public:
    static void describe(Schema<SelectLevelTheme>& schema) {
        schema.inherit<TapPage>()
            .field("selectedTex", &SelectLevelTheme::selectedTex)
            .field("resetTex", &SelectLevelTheme::resetTex);
    }

private:
    void BtnClicks(Vec2 position) override {
        if (isHit("backSelTheme", position)) log::debug("this is select theme back btn");
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            if (isHit(toggleOf(i), position)) choose(i);
        }
        for (const auto* button :
             {"enterNameSrart", "iceTheme", "nightTheme", "skyTheme", "fantasyTheme", "desertTheme"}) {
            if (isHit(button, position)) log::debug("this is {} btn", button);
        }
    }

    void choose(std::size_t chosen) const {
        // Repaints every length, so the earlier choice needn't be remembered to be cleared. With
        // chosen at 1, "500Mts" gets selectedTex[1] and the others get resetTex[0] and
        // resetTex[2].
        for (std::size_t i = 0; i < lengths.size(); ++i)
            olderScreen::texture(toggleOf(i)).texture = (i == chosen ? selectedTex : resetTex).at(i);
        log::debug("this is {} MTS btn", lengths[chosen]);
    }

    std::vector<std::shared_ptr<Texture>> selectedTex;  ///< One for each length, like the next.
    std::vector<std::shared_ptr<Texture>> resetTex;
};

const Registration<SelectLevelTheme> registration{"SelectLevelTheme"};

}  // namespace
}  // namespace ridgerun
