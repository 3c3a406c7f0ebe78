#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Value.h"

namespace ridgerun {

/// Where something was written.
struct Place {
    std::string_view file;  ///< Lives as long as the process.
    int line = 0;

    /// Throws a `ContentFault`: "file:line: message".
    [[noreturn]] void fail(std::string_view message) const;

    /// Runs `work`, and blames this place for any `Fault` that doesn't yet know where it was made.
    template <class Work>
    decltype(auto) blame(std::string_view subject, Work&& work) const;
};

/// A `Fault` that already names its file and line.
class ContentFault : public Fault {
public:
    ContentFault(Place place, std::string_view message)
        : Fault("{}:{}: {}", place.file, place.line, message) {}
};

struct Attribute {
    std::string name;
    std::string value;
    Place place{};
};

/// An XML element, with everything in it.
struct Element {
    std::string name;
    std::vector<Attribute> attributes{};
    std::vector<Element> children{};
    std::string text{};  ///< Its own character data, trimmed.
    Place place{};

    /// The root of a document; throws a `ContentFault` if it is malformed or nested absurdly deep.
    /// No entity is ever fetched or expanded, so the text may come from outside.
    static Element fromXml(std::string_view xml, std::string_view fileName);

    const Attribute* attribute(std::string_view key) const;
    bool has(std::string_view key) const { return attribute(key) != nullptr; }
    void set(Attribute attribute);
    /// The first child of that name, or null.
    const Element* child(std::string_view childName) const;

    /// An attribute that must be there.
    template <class T = std::string>
    T get(std::string_view key) const {
        if (!has(key)) failMissing(key);
        return get<T>(key, T{});
    }

    template <class T>
    T get(std::string_view key, T fallback) const {
        if (const Attribute* found = attribute(key)) {
            found->place.blame(key, [&] { parse(found->value, fallback); });
        }
        return fallback;
    }

    /// Fails on an attribute that is not among the blank-separated names, to catch typing mistakes.
    void allowOnly(std::string_view names) const;

    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) const {
        place.fail(fmt::vformat(format, fmt::make_format_args(args...)));
    }

private:
    [[noreturn]] void failMissing(std::string_view key) const;
};

template <class Work>
decltype(auto) Place::blame(std::string_view subject, Work&& work) const {
    try {
        return work();
    } catch (const ContentFault&) {
        throw;
    } catch (const Fault& fault) {
        fail(fmt::format("{}: {}", subject, fault.what()));
    }
}

}  // namespace ridgerun
