#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/resources/Cache.h"
#include "platform/resources/Content.h"
#include "platform/resources/Markup.h"

namespace ridgerun {

/// Keeps the resources of one kind by the text that they were asked for with, so each is made once.
template <class T>
class Shelf {
public:
    /// `make` takes the `markup::Request`, and may give null.
    template <class Make>
    std::shared_ptr<T> get(std::string_view request, Make&& make) {
        return made.get(std::string{request}, [&] {
            const markup::Request parsedRequest = markup::Request::from(request);
            const Visit visit{nesting, parsedRequest.path};
            return make(parsedRequest);
        });
    }

    /// What `T::fromElement` makes of the XML file of that name in `folder`; null if there is no such file.
    std::shared_ptr<T> load(std::string_view folder, std::string_view request) {
        return get(request, [&](const markup::Request& asked) -> std::shared_ptr<T> {
            const std::string file = fmt::format("{}/{}.xml", folder, asked.path);
            return content::exists(file) ? T::fromElement(*markup::load(file, asked.parameters)) : nullptr;
        });
    }

private:
    /// Counts resources that are made of others, to stop one that is made of itself.
    struct Visit {
        static constexpr int deepest = 32;

        Visit(int& nesting, std::string_view path) : nesting(nesting) {
            if (nesting == deepest) throw Fault{"\"{}\" contains itself", path};
            ++nesting;
        }
        ~Visit() { --nesting; }

        int& nesting;
    };

    Cache<std::string, T> made;
    int nesting = 0;
};

}  // namespace ridgerun
