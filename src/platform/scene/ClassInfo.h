#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/resources/Element.h"
#include "platform/scene/Object.h"

namespace ridgerun {

class Builder;

/// For a tree being cloned: which copy stands for which original.
class Twins {
public:
    void pair(const Referable& original, Referable& copy) { copies[&original] = &copy; }

    /// The copy, or the same target if it lies outside the tree.
    template <class T>
    Ref<T> of(const Ref<T>& original) const {
        const auto found = copies.find(original.get());
        return found == copies.end() ? original : Ref<T>{static_cast<T*>(found->second)};
    }

private:
    std::unordered_map<const Referable*, Referable*> copies;
};

/// What content gave for a field: an attribute's text, or the child elements named after the field.
struct Written {
    std::string_view text{};
    std::vector<const Element*> elements{};
    Object* owner = nullptr;  ///< References are looked up from here.
};

/// What the platform can do with a value of one type.
struct ValueKind {
    void (*read)(void* value, const Written& written);
    std::string (*print)(const void* value);
    void (*copy)(const void* from, void* to, const Twins& twins);
    bool refersToObjects;  ///< Such a value is read once all objects of its file exist.
};

/// In a field or an operation, `instance` is the `Component*`, or the address of a plain record.
struct Field {
    enum class Use { read, write };
    using Visitor = std::function<void(void* value)>;

    std::string_view name;
    const ValueKind* kind;
    std::function<void(void* instance, Use use, const Visitor& visit)> access;
    bool isStatic = false;

    void read(void* instance, const Written& written) const;
    std::string print(void* instance) const;
    void copy(void* from, void* to, const Twins& twins) const;
};

struct Operation {
    using Arguments = std::span<const std::string>;

    std::string_view name;
    std::size_t arity;
    /// Gives the result as text, empty if there is none.
    std::function<std::string(void* instance, Arguments arguments)> invoke;
    bool isStatic = false;

    /// Throws a `Fault` unless that is the number of arguments it takes.
    void expect(std::size_t count) const;
    std::string operator()(void* instance, Arguments arguments) const;
};

/// The one table of a class that serves scene loading, cloning, bindings, messages and the playtest tool.
struct ClassInfo {
    std::string_view name{};
    std::unique_ptr<Component> (*make)() = nullptr;  ///< Null for a class that has only statics.
    std::vector<Field> fields{};
    std::vector<Operation> operations{};
    std::vector<std::string_view> objectAttributes{};
    std::function<void(void* instance, const Element&, Builder&)> readContent{};

    const Field* field(std::string_view fieldName) const;
    const Operation* operation(std::string_view operationName) const;

    /// The first component of exactly this class on an object or below it, or null.
    Component* firstIn(Object& tree, Among among) const;

    /// Sets the fields of a plain record from an element.
    void readRecord(void* record, const Element& element, Object* owner) const;
    void copyFields(void* from, void* to, const Twins& twins) const;

    static ClassInfo& enrol(std::string_view className, const std::type_info& type);
    static const ClassInfo* named(std::string_view className);
    static const ClassInfo* of(const std::type_info& type);
    /// Every registered class, by name.
    static std::vector<const ClassInfo*> all();
};

/// The object that content means by `path`: "." is `from`, ".." its parent, and a name is the nearest
/// object so called, active or not: below `from`, then below its parent, and so on up. Throws if there is
/// none.
Object& resolve(std::string_view path, Object& from);

}  // namespace ridgerun
