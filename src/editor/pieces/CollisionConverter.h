#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Collider2D;
class MeshCollider3D;

/// Switches a piece between its 2D colliders, which the bike rides on, and its meshes, which the editor picks
/// and a thrown rider lands on. Each child with a renderer is one part; a part's only child carries its 2D
/// collider.
class CollisionConverter final : public Behaviour {
public:
    static void describe(Schema<CollisionConverter>& schema);

    void GetAllObjects();
    void ConvertCollisionTo2D();
    void ConvertCollisionTo3D();

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { GetAllObjects(); }
    void useMeshes(bool meshes);

    std::string _in = "2D";  ///< What it was last switched to.
    std::vector<Ref<Collider2D>> PCollisers;
    std::vector<Ref<MeshCollider3D>> MColliders;
};

}  // namespace ridgerun
