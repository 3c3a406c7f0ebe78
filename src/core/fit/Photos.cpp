#include "platform/app/Application.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Picture.h"

/// Taking pictures of the screen, and showing them.
namespace ridgerun {
namespace {

constexpr std::size_t mostShots = 2;

PerLaunch<std::vector<std::string>> shots;  ///< PNG files.

class capture final : public Behaviour {
public:
    static void describe(Schema<capture>& schema) {
        schema.field("region", &capture::region).operation("take", &capture::take);
    }

private:
    Routine take() {
        co_await nextFrame();  // The frame that asked for it is finished first.
        if (shots->size() == mostShots) co_return;
        const Vec2 corner = region.corner() * display::size();
        const Vec2 size = region.size() * display::size();
        shots->push_back(application::photograph({corner.x, corner.y, size.x, size.y}));
    }

    Rect region{0, 0, 1, 1};  ///< In fractions of the screen.
};

/// Shows the first shot that is kept, and forgets them all.
class showphotos final : public Component {
public:
    static void describe(Schema<showphotos>& schema) {
        schema.field("image", &showphotos::image).operation("show", &showphotos::show);
    }

private:
    void show() {
        if (!shots->empty()) image->texture = Texture::decode(shots->front());
        shots->clear();
    }

    Ref<Picture> image;
};

const Registration<capture> captureRegistration{"capture"};
const Registration<showphotos> showRegistration{"showphotos"};

}  // namespace
}  // namespace ridgerun
