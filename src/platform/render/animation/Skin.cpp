/*
 * Bends a model's vertices to follow a skeleton and submits the result for drawing. A change of
 * model makes it look up the bones again, and the meshes are recomputed only when the bones'
 * matrices differ from the last ones used. Each bend starts from the untouched source, so rounding
 * errors do not pile up.
 */
#include "platform/render/animation/Skin.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Skin> registration{"Skin"};

Mesh bend(Mesh mesh, const std::vector<Mat4>& moves) {
    for (Vertex& vertex : mesh.vertices) {
        // A vertex that names the same bone twice gets exactly that bone's matrix.
        const Mat4 move = (moves[vertex.bones[0]] + moves[vertex.bones[1]]) * 0.5f;
        vertex.position = Vec3{move * Vec4{vertex.position, 1}};
        vertex.normal = directionOf(Vec3{move * Vec4{vertex.normal, 0}});
    }
    return mesh;
}

}  // namespace

void Skin::describe(Schema<Skin>& schema) { schema.inherit<Renderer>().field("skeleton", &Skin::skeleton); }

void Skin::findBones() {
    source = model();
    bones.clear();
    lastMoves.clear();
    bent = source ? *source : Model{};
    const Ref<Object> root = skeleton ? skeleton : object().parent();
    for (const Model::Bone& bone : bent.bones) {
        bones.push_back(root ? root->find(bone.name) : nullptr);
        if (!bones.back()) log::fault("{}: there is no bone \"{}\"", object().path(), bone.name);
    }
}

std::vector<Mat4> Skin::boneMoves() const {
    const Mat4 toLocal = glm::inverse(render::drawnPose(object()));
    std::vector<Mat4> moves(bones.size(), Mat4{1});
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // A vertex is first taken relative to the bone's rest, then to where the bone is now. A
        // bone that was not found keeps the identity, so it leaves its vertices where the model
        // has them.
        if (bones[i]) moves[i] = glm::translate(toLocal * render::drawnPose(*bones[i]), -bent.bones[i].rest);
    }
    return moves;
}

const Model& Skin::posed() {
    if (source != model()) findBones();
    std::vector<Mat4> moves = boneMoves();
    // Without bones both lists are empty, and the copy from `findBones` serves as it is.
    if (moves == lastMoves) return bent;
    for (std::size_t i = 0; i < bent.parts.size(); ++i)
        bent.parts[i].mesh = bend(source->parts[i].mesh, moves);
    lastMoves = std::move(moves);
    return bent;
}

void Skin::submit(DrawList& list) {
    const Mat4 pose = render::drawnPose(object());
    const Model& shape = posed();
    for (std::size_t i = 0; i < materialCount(); ++i)
        list.add(shape.parts[partOf(i)].mesh, *sharedMaterial(i), pose);
}

}  // namespace ridgerun
