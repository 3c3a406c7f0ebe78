#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Model.h"
#include "platform/scene/Tintable.h"

namespace ridgerun {

class Builder;

/// Draws a model at its object. In a scene: `<object model="props/Cactus"/>`, or `<Renderer model="..."/>`,
/// or a `<Renderer>` with shapes inside. It has one material for each part of the model, and may be given
/// more with `materials="..."`: each of those draws the last part once more, over it.
class Renderer : public Drawable, public Tintable {
public:
    static void describe(Schema<Renderer>& schema);

    const std::shared_ptr<Model>& model() const;
    /// The materials become the model's again. Null draws nothing.
    void setModel(std::shared_ptr<Model> model);

    std::size_t materialCount() const { return slotsInUse().size(); }
    /// The part of the model that material `index` draws, and its mesh.
    std::size_t partOf(std::size_t index) const { return std::min(index, model()->parts.size() - 1); }
    const Mesh& meshOf(std::size_t index) const { return model()->parts[partOf(index)].mesh; }
    /// The material in use; a change to it shows on everything that shares it.
    const std::shared_ptr<Material>& sharedMaterial(std::size_t index = 0) const;
    /// This renderer's own copy, made on first use and named "... (Instance)".
    Material& material(std::size_t index = 0);

    /// Shows `texture` on every part, through the own materials.
    void setTexture(const std::shared_ptr<Texture>& texture);

    /// The first material's colour. A new colour goes to all, a new alpha alone
    /// leaves each its colour. Below full alpha even opaque materials fade.
    Color tint() const override;
    void setTint(Color color) override;

    /// In the world.
    Bounds bounds() const;

    void submit(DrawList& list) override;

    /// Live, with a model, and no material of its own.
    virtual bool isMergeable() const;
    /// Set by a `StaticGeometry` above, which then draws the model in this renderer's place.
    bool merged = false;

private:
    void onCreate() override { model(); }
    void readShapes(const Element& element, Builder& builder);

    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;
    };

    Slot& slotAt(std::size_t index);
    const Slot& slotAt(std::size_t index) const;

    std::vector<Slot>& slotsInUse() const { return model(), slots; }
    void show(std::shared_ptr<Model> model) const;

    /// A model that content has named is built only when it is needed, so what stays hidden costs nothing.
    mutable std::string unbuilt;
    mutable std::shared_ptr<Model> shown;
    mutable std::vector<Slot> slots;
};

}  // namespace ridgerun
