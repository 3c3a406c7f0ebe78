/*
 * Cycles four pictures on the object's `ScreenTexture`. `onStart` loads them and schedules the
 * first step; each step shows its picture and schedules the next, and the fourth leads back to the
 * first.
 */
#include "platform/gui/ScreenTexture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

/// Shows four pictures in turn on its screen texture, without end.
class Moregamesanim final : public Behaviour {
public:
    static void describe(Schema<Moregamesanim>& schema) {
        schema.field("speed", &Moregamesanim::speed)
            .field("M1", &Moregamesanim::M1)
            .field("M2", &Moregamesanim::M2)
            .field("M3", &Moregamesanim::M3)
            .field("M4", &Moregamesanim::M4)
            .operation("Moregame1", &Moregamesanim::Moregame1)
            .operation("Moregame2", &Moregamesanim::Moregame2)
            .operation("Moregame3", &Moregamesanim::Moregame3)
            .operation("Moregame4", &Moregamesanim::Moregame4);
    }

private:
    using Image = std::shared_ptr<Texture>;

    void onStart() override {
        int number = 0;
        // The order of this list ties each member to its file: `M1` gets "Moregamestex/M1", and so
        // on to `M4`.
        for (Image* image : {&M1, &M2, &M3, &M4})
            *image = Texture::load(fmt::format("Moregamestex/M{}", ++number));
        // The first picture waits one interval too, so until then the screen keeps the texture it
        // was set up with.
        after(speed, &Moregamesanim::Moregame1);
    }

    void Moregame1() { show(M1, &Moregamesanim::Moregame2); }
    void Moregame2() { show(M2, &Moregamesanim::Moregame3); }
    void Moregame3() { show(M3, &Moregamesanim::Moregame4); }
    void Moregame4() { show(M4, &Moregamesanim::Moregame1); }

    void show(const Image& image, void (Moregamesanim::*next)()) {
        object().get<ScreenTexture>()->texture = image;
        // `speed` is read anew at each step, so a changed value takes effect from the next picture
        // shown.
        after(speed, next);
    }

    Image M1, M2, M3, M4;
    float speed = 0.5f;  ///< Seconds for each picture.
};

const Registration<Moregamesanim> registration{"Moregamesanim"};

}  // namespace
}  // namespace ridgerun
