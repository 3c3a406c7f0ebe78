#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Strings.h"

/// How values are written in content. `parse` throws a `Fault` that says what it expected.
/// A type of your own joins in with a `parse` (and, if it likes, a `toText`) beside it.
namespace ridgerun {

void parse(std::string_view text, bool& value);
void parse(std::string_view text, int& value);
void parse(std::string_view text, float& value);
void parse(std::string_view text, std::string& value);
/// Numbers between blanks. One number serves every axis; a `Vec3` given two keeps its z.
void parse(std::string_view text, Vec2& value);
void parse(std::string_view text, Vec3& value);
void parse(std::string_view text, Vec4& value);
void parse(std::string_view text, Rect& value);
/// A rotation in degrees: three angles, or one number for a turn in the picture's plane, about z.
Vec3 anglesFrom(std::string_view text);
/// "#rrggbb", "#rrggbbaa" or a name from palette.xml, each with an optional alpha after it; or "r g b [a]".
void parse(std::string_view text, Color& value);

std::string toText(bool value);
std::string toText(int value);
std::string toText(float value);
std::string toText(const std::string& value);
std::string toText(Vec2 value);
std::string toText(Vec3 value);
std::string toText(Vec4 value);
std::string toText(Rect value);
std::string toText(Color value);

/// An enum whose values count from 0 and that has, beside it or as a friend of its class,
/// `constexpr std::string_view namesOf(Shape) { return "box ball"; }`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    namesOf(value);
};

/// The position of `text` among the blank-separated `names`; the position itself is accepted too.
int indexAmong(std::string_view names, std::string_view text);
std::string nameAmong(std::string_view names, int index);

template <NamedEnum E>
void parse(std::string_view text, E& value) {
    value = static_cast<E>(indexAmong(namesOf(value), text));
}
template <NamedEnum E>
std::string toText(E value) {
    return nameAmong(namesOf(value), static_cast<int>(value));
}

/// A resource is named by its path; `T::load` gives null for a path that it doesn't know.
template <class T>
concept Resource = requires(std::string_view path) {
    T::load(path);
};

/// A field names a resource that content doesn't have.
class NoResource : public Fault {
public:
    explicit NoResource(std::string_view path) : Fault{"there is no resource \"{}\"", path} {}
};

template <Resource T>
void parse(std::string_view text, std::shared_ptr<T>& value) {
    value = text.empty() ? nullptr : T::load(text);
    if (!value && !text.empty()) throw NoResource{text};
}

template <class T>
void parse(std::string_view text, std::optional<T>& value) {
    if (text.empty()) return value.reset();
    parse(text, value.emplace());
}

/// Items between commas.
template <class T>
void parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const auto item : strings::items(text)) {
        T value{};
        parse(item, value);
        values.push_back(std::move(value));
    }
}

template <class T>
T parsed(std::string_view text, T start = {}) {
    parse(text, start);
    return start;
}

}  // namespace ridgerun
