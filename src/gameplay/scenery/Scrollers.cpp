/*
 * Keeps scenery and textures running in one direction. The train and the track move a fixed
 * distance in each frame, while `MaterialMover` scales its scrolling by the frame's duration.
 */
#include "gameplay/scenery/Scrollers.h"

#include <span>

#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<MovingTrain> train{"MovingTrain"};
const Registration<LoopTrack> track{"LoopTrack"};
const Registration<MaterialMover> mover{"MaterialMover"};

constexpr std::size_t wrappingPieces = 8;
constexpr float nearEnd = -400.292f;
constexpr float farEnd = 882.4983f;
constexpr Vec3 beltStep{-0.5f, 0, 0};

}  // namespace

void MovingTrain::describe(Schema<MovingTrain>& schema) { schema.field("val", &MovingTrain::val); }

void LoopTrack::describe(Schema<LoopTrack>& schema) { schema.field("Objects", &LoopTrack::Objects); }

void LoopTrack::onUpdate() {
    for (const Ref<Object>& piece : Objects) {
        // Wrapping is checked before each single move, so a piece that has just crossed the near
        // end is put back before the next piece moves. If the last piece crosses, it waits for the
        // next frame.
        wrapPieces();
        piece->moveBy(beltStep);
    }
}

void LoopTrack::wrapPieces() {
    // Pieces after the eighth are not wrapped; a shorter list is taken whole.
    for (const Ref<Object>& piece : std::span(Objects).first(std::min(Objects.size(), wrappingPieces))) {
        const Vec3 position = piece->position();
        if (position.x <= nearEnd) piece->setLocalPosition({farEnd, position.y, position.z});
    }
}

void MaterialMover::describe(Schema<MaterialMover>& schema) {
    schema.field("materialIndex", &MaterialMover::materialIndex)
        .field("uvAnimationRate", &MaterialMover::uvAnimationRate)
        .field("textureName", &MaterialMover::textureName)
        .field("uvOffset", &MaterialMover::uvOffset);
}

void MaterialMover::onLateUpdate() {
    // The offset grows even while the renderer is disabled, so the texture reappears where it
    // would have been by then.
    uvOffset += uvAnimationRate * frame::delta();
    Renderer& renderer = *object().get<Renderer>();
    if (renderer.isEnabled()) renderer.material(materialIndex).setTextureOffset(textureName, uvOffset);
}

}  // namespace ridgerun
