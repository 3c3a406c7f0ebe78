#include "platform/gui/ScreenTexture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

/// Shows four pictures in turn on its screen texture, without end.
class Moregamesanim final : public Behaviour {
public:
    static void describe(Schema<Moregamesanim>& schema) { schema.field("speed", &Moregamesanim::speed); }

private:
    static constexpr int pictureCount = 4;

    void onStart() override { after(speed, &Moregamesanim::showNext); }

    void showNext() {
        shown = shown % pictureCount + 1;
        object().get<ScreenTexture>()->texture = Texture::load(fmt::format("Moregamestex/M{}", shown));
        after(speed, &Moregamesanim::showNext);
    }

    float speed = 0.5f;  ///< Seconds for each picture.
    int shown = 0;
};

const Registration<Moregamesanim> registration{"Moregamesanim"};

}  // namespace
}  // namespace ridgerun
