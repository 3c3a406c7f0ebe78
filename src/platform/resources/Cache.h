#pragma once

#include <map>
#include <memory>

#include "platform/base/PerLaunch.h"

namespace ridgerun {

/// Counts scene changes, which is how caches tell the age of what they hold.
inline PerLaunch<int> cacheGeneration;

/// Keeps what was made for a key. It lets go of a thing once nobody else holds it and a whole scene has
/// passed without asking for it, so a replay is quick and a long sitting does not grow.
template <class Key, class T>
class Cache {
public:
    /// `make` may ask this cache for other things.
    template <class Make>
    std::shared_ptr<T> get(const Key& key, Make&& make) {
        if (std::exchange(generation, *cacheGeneration) != *cacheGeneration) dropStale();
        auto found = entries.find(key);
        if (found == entries.end()) found = entries.emplace(key, Entry{make()}).first;
        found->second.lastAsked = generation;
        return found->second.thing;
    }

    /// Lets go of everything that nobody else holds, however recently it was asked for.
    void dropUnheld() {
        std::erase_if(entries, [](const auto& item) { return item.second.thing.use_count() <= 1; });
    }

private:
    struct Entry {
        std::shared_ptr<T> thing;
        int lastAsked = 0;
    };

    void dropStale() {
        std::erase_if(entries, [this](const auto& item) {
            return item.second.thing.use_count() <= 1 && item.second.lastAsked < generation - 1;
        });
    }

    std::map<Key, Entry> entries;
    int generation = 0;
};

}  // namespace ridgerun
