/*
 * Makes object trees from markup or from live objects, in two phases. `build` and `copy` create
 * the objects and components, and `build` also sets the plain fields; what depends on other
 * objects is queued in `references` and `copiedComponents`, and the outermost objects in `tops`.
 * `finish` works through these queues and wakes the objects last, so a field can refer to
 * something that stands later in the file. While building, `attempt` wraps the separate attributes
 * and children, so a mistake costs little more than the step it is in.
 */
#include "platform/scene/Builder.h"

#include <algorithm>
#include <map>

namespace ridgerun {
namespace {

constexpr int layerCount = 32;

/// Reports a mistake and lets the build go on.
template <class Step>
void attempt(Place place, std::string_view subject, Step&& step) {
    try {
        // Only a `Fault` is reported here; any other exception passes through and ends the build.
        place.blame(subject, step);
    } catch (const Fault& fault) {
        log::fault("{}", fault.what());
    }
}

const ClassInfo* classWithObjectAttribute(std::string_view name) {
    // Filled at the first call and kept, so a class must be listed by then. If two classes claim
    // one attribute, the later in the list gets it.
    static const auto owners = [] {
        std::map<std::string_view, const ClassInfo*> byAttribute;
        for (const ClassInfo* info : ClassInfo::all()) {
            for (const auto attribute : info->objectAttributes) byAttribute[attribute] = info;
        }
        return byAttribute;
    }();
    const auto found = owners.find(name);
    return found == owners.end() ? nullptr : found->second;
}

}  // namespace

Object& Builder::build(const Element& element, Object& parent) {
    // Declared outside the step, so that an object with a faulty "active" is still created, and is
    // active.
    bool active = true;
    attempt(element.place, element.name, [&] {
        if (element.name == "scene" || ClassInfo::named(element.name))
            element.fail("{} must stand in an object", element.name);
        active = element.get("active", true);
    });
    Object& object = parent.addChild(element.get<std::string>("name", ""), active);
    // Set before the attributes, which may override it, and before the children, which then
    // inherit the result.
    object.layer = parent.layer;
    // Nested calls find `depth` above 0, so only the outermost object is queued.
    if (depth++ == 0) tops.emplace_back(object);

    // Components made because of this object's attributes and not yet claimed by a child element.
    std::vector<Component*> implied;
    for (const Attribute& attribute : element.attributes) {
        attempt(attribute.place, attribute.name, [&] { setAttribute(object, attribute, implied); });
    }
    for (const Element& child : element.children) {
        if (child.name == "object") {
            build(child, object);
        } else {
            attempt(child.place, child.name, [&] { addComponent(object, child, implied); });
        }
    }
    --depth;
    return object;
}

void Builder::setAttribute(Object& object, const Attribute& attribute, std::vector<Component*>& implied) {
    const auto& [name, value, place] = attribute;
    if (name == "name" || name == "active") return;
    if (name == "pos") return object.setLocalPosition(parsed<Vec3>(value));
    if (name == "rot") return object.setLocalEuler(anglesFrom(value));
    // Starting from ones keeps z at 1 when two numbers are given: "2 3" scales by (2, 3, 1).
    if (name == "scale") return object.setLocalScale(parsed(value, Vec3{1}));
    if (name == "tag") return parse(value, object.tag);
    if (name == "layer") {
        const int layer = parsed<int>(value);
        if (layer < 0 || layer >= layerCount) throw Fault{"there is no layer {}", layer};
        object.layer = layer;
        return;
    }

    const ClassInfo* info = classWithObjectAttribute(name);
    if (!info) place.fail(fmt::format("object has no attribute \"{}\"", name));
    // Attributes that belong to the same class share one component: the first makes it and the
    // others find it here.
    const auto known = std::ranges::find(implied, info, &Component::classInfo);
    setField(known != implied.end() ? **known : *implied.emplace_back(&object.adopt(info->make())),
             attribute);
}

void Builder::addComponent(Object& object, const Element& element, std::vector<Component*>& implied) {
    const ClassInfo* info = ClassInfo::named(element.name);
    if (!info || !info->make) element.fail("there is no component class \"{}\"", element.name);

    // The first element of a class fills in the component that the object's attributes called for.
    const auto known = std::ranges::find(implied, info, &Component::classInfo);
    Component& component = known != implied.end() ? **known : object.adopt(info->make());
    // Taken off the list, so a second element of this class makes a component of its own.
    std::erase(implied, &component);

    for (const Attribute& attribute : element.attributes) {
        attempt(attribute.place, attribute.name, [&] { setField(component, attribute); });
    }
    setChildFields(component, element);
    if (info->readContent) info->readContent(&component, element, *this);
}

void Builder::setChildFields(Component& component, const Element& element) {
    const ClassInfo& info = *component.classInfo();
    std::map<std::string, std::vector<Element>> lists;
    for (const Element& child : element.children) {
        // A child that names no field is left to `readContent` if the class has one; otherwise it
        // goes on to `setField`, which refuses it unless it is "enabled".
        if (info.field(child.name) || !info.readContent) lists[child.name].push_back(child);
    }
    for (auto& [name, elements] : lists) {
        // Children of one name become a single value, with the text of the last and the place of
        // the first.
        const Attribute whole{name, elements.back().text, elements.front().place};
        setField(component, whole, std::move(elements));
    }
}

void Builder::setField(Component& component, const Attribute& attribute, std::vector<Element> elements) {
    const ClassInfo& info = *component.classInfo();
    const Field* field = info.field(attribute.name);
    // A field that the class itself calls "enabled" takes precedence over the component's switch.
    if (!field && attribute.name == "enabled") return component.setEnabled(parsed<bool>(attribute.value));
    if (!field) attribute.place.fail(fmt::format("{} has no field \"{}\"", info.name, attribute.name));

    // Holds its own text and elements, because the read may wait until `finish`, when the source
    // element may be gone.
    Reference reference{&component, field, attribute.place, attribute.value, std::move(elements)};
    if (field->kind->refersToObjects) {
        references.push_back(std::move(reference));
    } else {
        read(reference);
    }
}

void Builder::read(const Reference& reference) {
    Written written{.text = reference.text, .owner = &reference.component->object()};
    for (const Element& element : reference.elements) written.elements.push_back(&element);
    attempt(reference.place, reference.field->name,
            [&] { reference.field->read(reference.component, written); });
}

Object& Builder::copy(const Object& original, Object& parent) {
    // A copy inside the original would add to the very `below` lists that `copyTree` is walking.
    if (parent.isWithin(original)) throw Fault{"\"{}\" cannot be cloned into itself", original.name};
    return *tops.emplace_back(copyTree(original, parent));
}

Object& Builder::copyTree(const Object& original, Object& parent) {
    Object& object = parent.addChild(original.name, original.active);
    object.tag = original.tag;
    object.layer = original.layer;
    object.local = original.local;
    twins.pair(original, object);
    for (const auto& component : original.components()) {
        const ClassInfo* info = component->classInfo();
        // Without class info there is nothing to make a twin with, so the copy goes without this
        // component.
        if (!info) continue;
        Component& twin = object.adopt(info->make());
        twin.setEnabled(component->isEnabled());
        twins.pair(*component, twin);
        copiedComponents.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.below) copyTree(*child, object);
    return object;
}

void Builder::finish() {
    for (const Reference& reference : std::exchange(references, {})) read(reference);
    // Fields are copied once every twin is paired, so a reference to a part copied later can be
    // mapped too. The originals are read only now and must still exist.
    for (const auto& [original, twin] : std::exchange(copiedComponents, {})) {
        original->classInfo()->copyFields(original, twin, twins);
    }
    for (const auto& top : std::exchange(tops, {})) top->wake();
}

}  // namespace ridgerun
