#pragma once

#include <deque>

#include "platform/scene/Schema.h"

/// The rarer entries of a class's table. Like `Schema.h`, this is for source files only.
namespace ridgerun {

/// A value that can be printed but not set.
struct Printed {
    Printed(const char* words) : text(words) {}
    Printed(std::string_view words) : text(words) {}
    template <class Value>
    Printed(const Value& value) : text(Codec<Value>::print(value)) {}

    friend std::string toText(std::same_as<Printed> auto const& printed) { return printed.text; }

    std::string text;
};

/// Offers operations that controls may be bound to but that have no effect.
template <class... Args, class T>
void describeIdle(Schema<T>& schema, std::initializer_list<std::string_view> names) {
    void (*const nothing)(Args...) = [](Args...) {};
    for (const auto name : names) schema.operation(name, nothing);
}

template <class T>
void describeConstants(Schema<T>& schema,
                       std::initializer_list<std::pair<std::string_view, Printed>> constants) {
    static std::deque<Printed> kept;
    for (const auto& [name, value] : constants) schema.field(name, &kept.emplace_back(value));
}

/// A field that `get` works out from the instance, and that nothing may set.
template <class T, class Get>
void describeReading(Schema<T>& schema, std::string_view name, Get get) {
    schema.property(
        name, [get](T& self) { return Printed{std::invoke(get, self)}; }, [](T&, const Printed&) {});
}

}  // namespace ridgerun
