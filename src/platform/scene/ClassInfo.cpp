/*
 * Keeps the table of registered classes and works on instances through it: setting, printing and
 * copying fields, running operations, and turning paths in content into objects. `enrol` adds an
 * empty entry that its caller fills in; `named` and `of` look it up by name or by dynamic type.
 * Loading goes from `readRecord` through `Field::read` to the field's `ValueKind`, which may call
 * back into `resolve` for references. Field values are reached through a visitor passed to
 * `access`, not by a direct pointer.
 */
#include "platform/scene/ClassInfo.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "platform/scene/Scene.h"

namespace ridgerun {
namespace {

struct Registry {
    // Map nodes stay put as others are added, which the pointers in `byType` depend on. Keys and
    // names are views, so the characters passed to `enrol` must outlive the table.
    std::map<std::string_view, ClassInfo> byName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
};

Registry& registry() {
    static Registry classes;
    return classes;
}

/// From the back, so that what a class describes hides what it inherited.
template <class Entry>
const Entry* lastNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const Entry& entry) { return entry.name == name; });
    return found == entries.rend() ? nullptr : &*found;
}

// Searches below `scope` first, then lets `scope` itself be the first step. With a scope called
// "Panel", the path "Panel/Title" falls back to finding "Title" below it, and plain "Panel" gives
// the scope.
Ref<Object> within(Object& scope, std::string_view path) {
    const auto slash = path.find('/');
    if (Ref<Object> found = scope.find(path)) return found;
    if (scope.name != path.substr(0, slash)) return {};
    return slash == path.npos ? Ref<Object>{scope} : scope.find(path.substr(slash + 1));
}

/// Objects kept from earlier scenes come last, so that they never shadow the scene's own.
Ref<Object> anywhere(std::string_view path) {
    Ref<Object> shallowest = scene::top().find(path);
    if (!shallowest || !shallowest->root().isKept()) return shallowest;
    // The first hit lies in a kept tree, so the other trees get a try before it is accepted.
    for (const auto& top : scene::top().children()) {
        if (Ref<Object> found = top->isKept() ? nullptr : within(*top, path)) return found;
    }
    return shallowest;
}

Ref<Object> nearest(std::string_view path, Object& from) {
    if (path == ".") return from;
    if (path == "..") return from.parent();
    if (path.starts_with("./")) return from.find(path.substr(2));
    // The rest of the path is a full search of its own: "../Door" looks for "Door" from the parent
    // and may climb further. Above a top-level object, the search goes on from the top of the
    // scene.
    if (path.starts_with("../"))
        return nearest(path.substr(3), from.parent() ? *from.parent() : scene::top());
    // `parent()` is empty for a top-level object, so this ends there and `anywhere` covers the
    // other trees.
    for (Ref<Object> scope = from; scope; scope = scope->parent()) {
        if (Ref<Object> found = within(*scope, path)) return found;
    }
    return anywhere(path);
}

}  // namespace

void Field::read(void* instance, const Written& written) const {
    access(instance, Use::write, [&](void* value) { kind->read(value, written); });
}

std::string Field::print(void* instance) const {
    std::string text;
    access(instance, Use::read, [&](void* value) { text = kind->print(value); });
    return text;
}

void Field::copy(void* from, void* to, const Twins& twins) const {
    access(from, Use::read, [&](void* original) {
        // The write is nested in the read, so both pointers are used while their `access` calls
        // are still running.
        access(to, Use::write, [&](void* value) { kind->copy(original, value, twins); });
    });
}

void Operation::expect(std::size_t count) const {
    if (count != arity) throw Fault{"{} takes {} arguments, not {}", name, arity, count};
}

std::string Operation::operator()(void* instance, Arguments arguments) const {
    expect(arguments.size());
    return invoke(instance, arguments);
}

const Field* ClassInfo::field(std::string_view fieldName) const { return lastNamed(fields, fieldName); }

const Operation* ClassInfo::operation(std::string_view operationName) const {
    return lastNamed(operations, operationName);
}

void ClassInfo::readRecord(void* record, const Element& element, Object* owner) const {
    const auto read = [&](const std::string& fieldName, Place place, const Written& written) {
        const Field* target = field(fieldName);
        if (!target) place.fail(fmt::format("{} has no field \"{}\"", element.name, fieldName));
        place.blame(fieldName, [&] { target->read(record, written); });
    };
    for (const Attribute& attribute : element.attributes) {
        read(attribute.name, attribute.place, {.text = attribute.value, .owner = owner});
    }
    std::map<std::string, Written> lists;
    // Children of one name become a single value: three "item" children reach the field as one
    // `Written` with three elements. Since these are read after the attributes, they win if both
    // name the same field.
    for (const Element& child : element.children) lists[child.name].elements.push_back(&child);
    for (auto& [fieldName, written] : lists) {
        written.owner = owner;
        read(fieldName, written.elements.front()->place, written);
    }
}

void ClassInfo::copyFields(void* from, void* to, const Twins& twins) const {
    for (const Field& each : fields) {
        // A static is shared by both instances, so there is nothing to carry over.
        if (!each.isStatic) each.copy(from, to, twins);
    }
}

ClassInfo& ClassInfo::enrol(std::string_view className, const std::type_info& type) {
    const auto [entry, isNew] = registry().byName.try_emplace(className, ClassInfo{.name = className});
    if (!isNew) throw Fault{"two classes are registered as \"{}\"", className};
    // Enrolling one type under a second name makes `of` return the later entry.
    registry().byType[type] = &entry->second;
    return entry->second;
}

const ClassInfo* ClassInfo::named(std::string_view className) {
    const auto found = registry().byName.find(className);
    return found == registry().byName.end() ? nullptr : &found->second;
}

const ClassInfo* ClassInfo::of(const std::type_info& type) {
    const auto found = registry().byType.find(type);
    return found == registry().byType.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> ClassInfo::all() {
    std::vector<const ClassInfo*> classes;
    for (const auto& [className, info] : registry().byName) classes.push_back(&info);
    return classes;
}

Component* ClassInfo::firstIn(Object& tree, Among among) const {
    Component* first = nullptr;
    const auto look = [&](const Object& object) {
        for (const auto& component : object.components()) {
            // `walk` cannot be stopped early, so the test on `first` keeps later matches from
            // replacing it. Comparing entries leaves out derived classes that have an entry of
            // their own.
            if (!first && component->classInfo() == this) first = component.get();
        }
    };
    tree.walk(look, among);
    return first;
}

Object& resolve(std::string_view path, Object& from) {
    const Ref<Object> found = nearest(path, from);
    if (!found) throw Fault{"there is no object \"{}\"", path};
    // The tree owns the object, so the reference outlives the local `Ref`, but not the object's
    // removal.
    return *found;
}

}  // namespace ridgerun
