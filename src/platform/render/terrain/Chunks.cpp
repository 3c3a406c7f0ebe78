/*
 * Sorts geometry into slices of equal width along x, each a model of its own that is made the
 * first time something falls into it. Meshes go in through `add`, `trim` follows the last of them,
 * and then `submit` draws the slices or `toModel` moves their parts out and leaves none behind.
 */
#include "platform/render/terrain/Chunks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "platform/render/Drawable.h"

namespace ridgerun {

void Chunks::add(const Mesh& mesh, const std::shared_ptr<Material>& material, const Mat4& matrix) {
    if (mesh.empty()) return;
    const Bounds bounds = mesh.bounds().transformed(matrix);
    // A short mesh goes by its centre and may jut out of its slice: at width 20, one from x 15 to
    // 23 lies in slice 0.
    if (bounds.size().x <= width) return sliceAt(bounds.centre().x).meshOf(material).append(mesh, matrix);

    Mesh placed;
    placed.append(mesh, matrix);
    // For each slice, where the vertices that it has taken so far went.
    std::unordered_map<const Model*, std::unordered_map<std::uint32_t, std::uint32_t>> taken;
    for (std::size_t first = 0; first < placed.indices.size(); first += 3) {
        // The first corner decides for the whole triangle, so none is cut.
        Model& slice = sliceAt(placed.vertices[placed.indices[first]].position.x);
        Mesh& target = slice.meshOf(material);
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            const std::uint32_t index = placed.indices[corner];
            const auto [place, isNew] = taken[&slice].try_emplace(index, target.vertices.size());
            if (isNew) target.vertices.push_back(placed.vertices[index]);
            target.indices.push_back(place->second);
        }
    }
}

void Chunks::trim() {
    for (auto& [index, slice] : slices) slice.trim();
}

void Chunks::submit(DrawList& list, const Mat4& pose) const {
    for (const auto& [index, slice] : slices) list.add(slice, pose);
}

Model Chunks::toModel() && {
    Model whole;
    for (auto& [index, slice] : slices) std::ranges::move(slice.parts, std::back_inserter(whole.parts));
    slices.clear();
    return whole;
}

// Rounding down keeps x -1 in slice -1; a bare cast would put it in 0.
Model& Chunks::sliceAt(float x) { return slices[static_cast<int>(std::floor(x / width))]; }

}  // namespace ridgerun
