/*
 * Turns a model and its material slots into items of a draw list. A model named by content stays a
 * name in `unbuilt` until `model` is called; `show` then stores the model and refills the slots
 * from its parts. `slotAt` and `slotsInUse` call `model` first, since the slots are empty until
 * then. Slots begin with the model's shared materials, and `material` swaps in a private copy
 * before a change.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/resources/Value.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Renderer> registration{"Renderer"};

using Materials = std::vector<std::shared_ptr<Material>>;

/// The value of the field "model": a name from content, or the model itself from a clone's original.
struct ModelField {
    std::string name;
    std::shared_ptr<Model> built{};
};

void parse(std::string_view text, ModelField& field) {
    // An unknown name fails here, not when the model is first built. Empty text passes and means
    // no model.
    if (!text.empty() && !Model::exists(text)) throw NoResource{text};
    field = {std::string{text}};
}

}  // namespace

void Renderer::describe(Schema<Renderer>& schema) {
    // Reads the raw slots, so that asking builds nothing. A renderer still unbuilt gives an empty
    // list, which the setter takes as no change.
    const auto materials = [](const Renderer& renderer) {
        Materials all;
        for (const Slot& slot : renderer.slots) all.push_back(slot.material);
        return all;
    };
    // A clone comes this way too, and must not share the original's own copies.
    const auto setMaterials = [](Renderer& renderer, const Materials& all) {
        if (!all.empty() && renderer.materialCount() == 0)
            throw Fault{"the renderer of \"{}\" has no part to draw materials on", renderer.object().name};
        // Slots beyond the list keep the model's materials: one material for two parts replaces
        // slot 0 alone, while three for two parts add slot 2, which draws part 1 again.
        renderer.slots.resize(std::max(renderer.slots.size(), all.size()));
        for (std::size_t index = 0; index < all.size(); ++index) {
            if (!all[index])
                throw Fault{"the renderer of \"{}\" has no material {}", renderer.object().name, index};
            const bool own = all[index]->name.ends_with(" (Instance)");
            renderer.slotAt(index) = {own ? std::make_shared<Material>(*all[index]) : all[index], own};
        }
    };
    const auto model = [](const Renderer& renderer) { return ModelField{renderer.unbuilt, renderer.shown}; };
    const auto setModel = [](Renderer& renderer, ModelField field) {
        renderer.setModel(std::move(field.built));
        // `setModel` clears `unbuilt`, so the name must be stored after it.
        renderer.unbuilt = std::move(field.name);
    };
    schema.property("model", model, setModel)
        .property("materials", materials, setMaterials)
        .objectAttribute("model")
        .content(&Renderer::readShapes);
}

void Renderer::readShapes(const Element& element, Builder&) {
    if (element.children.empty()) return;
    if (model()) element.fail("a Renderer takes a model or shapes, not both");
    setModel(Model::fromElement(
        Element{.name = element.name, .children = element.children, .place = element.place}));
}

const std::shared_ptr<Model>& Renderer::model() const {
    // The name is taken out before the load, so a load that throws is not tried again at the next
    // call.
    if (!unbuilt.empty()) show(Model::load(std::exchange(unbuilt, {})));
    return shown;
}

void Renderer::setModel(std::shared_ptr<Model> model) {
    unbuilt.clear();
    show(std::move(model));
}

void Renderer::show(std::shared_ptr<Model> model) const {
    shown = std::move(model);
    slots.clear();
    if (!shown) return;
    for (const Model::Part& part : shown->parts) slots.push_back({part.material});
}

Renderer::Slot& Renderer::slotAt(std::size_t index) {
    return const_cast<Slot&>(std::as_const(*this).slotAt(index));
}

const Renderer::Slot& Renderer::slotAt(std::size_t index) const {
    if (index >= materialCount())
        throw Fault{"the renderer of \"{}\" has no material {}", object().name, index};
    return slots[index];
}

const std::shared_ptr<Material>& Renderer::sharedMaterial(std::size_t index) const {
    return slotAt(index).material;
}

Material& Renderer::material(std::size_t index) {
    Slot& slot = slotAt(index);
    if (!slot.own) slot = {slot.material->instance(), true};
    return *slot.material;
}

void Renderer::setTexture(const std::shared_ptr<Texture>& texture) {
    for (std::size_t index = 0; index < materialCount(); ++index) material(index).texture = texture;
}

Color Renderer::tint() const { return slotsInUse().empty() ? colors::white : slots.front().material->color; }

void Renderer::setTint(Color color) {
    // Judged before the loop alters the first material; `tint` also fills the slots. With a red
    // and a blue part, red at alpha 0.5 fades both and keeps the blue, while green at any alpha
    // turns both green.
    const bool onlyFades = color.rgb() == tint().rgb();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Color& own = material(index).color;
        own = onlyFades ? own.withAlpha(color.a) : color;
    }
}

Bounds Renderer::bounds() const {
    return model() ? shown->bounds().transformed(object().matrix()) : Bounds{};
}

// Tests `shown` instead of calling `model`, so the question never builds a model.
bool Renderer::isMergeable() const { return isLive() && shown && std::ranges::none_of(slots, &Slot::own); }

void Renderer::submit(DrawList& list) {
    if (merged || !model()) return;
    const Mat4 pose = render::drawnPose(object());
    for (std::size_t index = 0; index < slots.size(); ++index)
        list.add(meshOf(index), *slots[index].material, pose);
}

}  // namespace ridgerun
