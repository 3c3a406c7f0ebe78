/*
 * Chooses at compile time how a value of a given type is read from content, turned into text and
 * copied for a clone. The general `Codec` probes what the type offers; specialisations handle
 * references, bindings, described records and lists, and lists and records hand their parts on to
 * further codecs. `kindOf` then wraps the chosen codec in untyped functions, so that a `Field` can
 * use it without knowing the type.
 */
#pragma once

#include "platform/scene/Binding.h"
#include "platform/scene/ClassInfo.h"

/// Reading, printing and copying a field, for each sort of value. Only `Schema` needs this.
namespace ridgerun {

template <class T>
const ClassInfo& recordInfo();

/// A value with a `parse` of its own: numbers, texts, vectors, enums, resources.
template <class T>
struct Codec {
    static constexpr bool refersToObjects = false;

    static void read(T& value, const Written& written) {
        // If a single value is given by several child elements, the last one counts.
        const Element* element = written.elements.empty() ? nullptr : written.elements.back();
        if constexpr (requires { value = T::element_type::fromElement(*element); }) {
            if (element) return void(value = T::element_type::fromElement(*element));
        }
        const std::string_view text = element ? element->text : written.text;
        if constexpr (requires { parse(text, value); }) {
            parse(text, value);
        } else {
            // Thrown when the value is read, not when the code is compiled, so a type that can
            // merely be printed still gets a codec.
            throw Fault{"it cannot be set from content"};
        }
    }

    static std::string print(const T& value) {
        // The order of these tests decides the text: a `toText` for the value itself comes first,
        // then the path or name of what it points to, then `toText` of the target. A null pointer
        // gives an empty text.
        if constexpr (requires { toText(value); }) {
            return toText(value);
        } else if constexpr (requires { std::string{value->path()}; }) {
            return value ? std::string{value->path()} : "";
        } else if constexpr (requires { std::string{value->name}; }) {
            return value ? std::string{value->name} : "";
        } else if constexpr (requires { toText(*value); }) {
            return value ? toText(*value) : "";
        } else {
            return "?";
        }
    }

    static void copy(const T& from, T& to, const Twins&) { to = from; }
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr bool refersToObjects = true;

    static void read(Ref<T>& value, const Written& written) {
        // Empty text clears the reference; it is not looked up. Any other text needs a non-null
        // `owner` to search from, and `resolve` throws if it finds nothing.
        if (written.text.empty()) return void(value = {});
        Object& object = resolve(written.text, *written.owner);
        if constexpr (std::same_as<T, Object>) {
            value = object;
        } else {
            // Content names an object, but the field wants a component, so the first fitting one
            // on it or below it is taken, inactive objects included.
            value = object.getInTree<T>(Among::all);
            if (!value) throw Fault{"\"{}\" has no component of the right class", written.text};
        }
    }

    static std::string print(const Ref<T>& value) {
        if constexpr (std::same_as<T, Object>) {
            return value ? value->name : "";
        } else {
            return value ? static_cast<Component&>(*value).object().name : "";
        }
    }

    // A target inside the cloned tree becomes its copy; one outside stays shared with the
    // original.
    static void copy(const Ref<T>& from, Ref<T>& to, const Twins& twins) { to = twins.of(from); }
};

template <>
struct Codec<Binding> {
    static constexpr bool refersToObjects = true;

    static void read(Binding& value, const Written& written) { value = {written.text, *written.owner}; }
    static std::string print(const Binding& value) { return toText(static_cast<bool>(value)); }
    // Plain assignment would leave the copy bound to the original's objects, hence the second
    // step.
    static void copy(const Binding& from, Binding& to, const Twins& twins) { (to = from).repoint(twins); }
};

/// A plain struct with a `describe`, written as a child element.
template <class T>
concept Record = requires(Schema<T>& schema) {
    T::describe(schema);
};

template <Record T>
struct Codec<T> {
    // True for all records without looking at their fields, since any of them may hold a
    // reference.
    static constexpr bool refersToObjects = true;

    static void read(T& value, const Written& written) {
        if (written.elements.empty()) throw Fault{"it must be written as an element"};
        // Fields that the element does not mention keep the value they had.
        recordInfo<T>().readRecord(&value, *written.elements.back(), written.owner);
    }
    static std::string print(const T&) { return "?"; }
    static void copy(const T& from, T& to, const Twins& twins) {
        // `copyFields` takes untyped, non-const pointers, but visits `from` with `Use::read`.
        recordInfo<T>().copyFields(const_cast<T*>(&from), &to, twins);
    }
};

/// A list is one attribute with commas, or one child element for each item.
template <class List>
struct ListCodec {
    using Item = typename List::value_type;
    static constexpr bool refersToObjects = Codec<Item>::refersToObjects;

    static void read(List& list, const Written& written) {
        const auto texts = strings::items(written.text);
        // Child elements take precedence over text and set the length. The list is resized before
        // any item is read, so a fault in a later item leaves it partly filled.
        resize(list, written.elements.empty() ? texts.size() : written.elements.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            Written one{.owner = written.owner};
            if (written.elements.empty()) {
                one.text = texts[i];
            } else {
                one.elements = {written.elements[i]};
                // Codecs such as the one for `Ref` look at the text alone, so the element's text
                // is passed along with the element.
                one.text = written.elements[i]->text;
            }
            // Each item starts from a fresh value, so nothing of the list's former contents shows
            // through. Assigning it afterwards also suits `std::vector<bool>`, whose elements
            // cannot be bound to a `bool&`.
            Item item{};
            Codec<Item>::read(item, one);
            list[i] = std::move(item);
        }
    }

    static std::string print(const List& list) {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + Codec<Item>::print(list[i]);
        return text;
    }

    static void copy(const List& from, List& to, const Twins& twins) {
        // This gives `to` its length and is enough for plain values. Items that may refer to
        // objects are then copied again, one by one, to go through `twins`.
        to = from;
        if constexpr (refersToObjects) {
            for (std::size_t i = 0; i < from.size(); ++i) Codec<Item>::copy(from[i], to[i], twins);
        }
    }

private:
    static void resize(List& list, std::size_t size) {
        if constexpr (requires { list.resize(size); }) list.resize(size);
        // Catches lists of fixed length, which have no `resize`: two items for a `std::array` of
        // three give "it needs 3 items, not 2".
        if (list.size() != size) throw Fault{"it needs {} items, not {}", list.size(), size};
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, std::size_t size>
struct Codec<std::array<T, size>> : ListCodec<std::array<T, size>> {};

template <class T>
constexpr ValueKind kindOf{
    // The casts are unchecked: each pointer must be to exactly a `T`, so a field's `kind` has to
    // match what its `access` hands out.
    [](void* value, const Written& written) { Codec<T>::read(*static_cast<T*>(value), written); },
    [](const void* value) { return Codec<T>::print(*static_cast<const T*>(value)); },
    [](const void* from, void* to, const Twins& twins) {
        Codec<T>::copy(*static_cast<const T*>(from), *static_cast<T*>(to), twins);
    },
    Codec<T>::refersToObjects,
};

}  // namespace ridgerun
