#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Drawable.h"

namespace ridgerun {

/// Draws upright posts from points of a piece down into the ground, however the piece is moved and turned.
class Stilts final : public Drawable {
public:
    static void describe(Schema<Stilts>& schema);

    void submit(DrawList& list) override;

private:
    struct Post {
        int height = 0;
        std::shared_ptr<Model> model;
    };

    std::vector<Vec2> tops;  ///< In the piece's own space.
    std::string model;       ///< It hangs from its origin, and is told its `height`.
    float floor = 0;         ///< In the world.
    std::vector<Post> posts;
};

}  // namespace ridgerun
