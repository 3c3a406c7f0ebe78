#pragma once

#include <algorithm>
#include <vector>

namespace ridgerun {

/// The live components of one kind, in the order in which they joined: add in `onEnable`, remove in
/// `onDisable`. Members may come and go while it is walked.
template <class T>
class Roster {
public:
    void add(T& member) { members.push_back(&member); }

    void remove(T& member) {
        const auto found = std::find(members.begin(), members.end(), &member);
        if (found == members.end()) return;
        *found = nullptr;
        hasGaps = true;
    }

    /// Calls `visit(T&)` for each member, except those that join meanwhile.
    template <class Visit>
    void forEach(Visit&& visit) {
        if (hasGaps && walkers == 0) {
            std::erase(members, nullptr);
            hasGaps = false;
        }
        ++walkers;
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
        --walkers;
    }

private:
    std::vector<T*> members;
    int walkers = 0;
    bool hasGaps = false;
};

}  // namespace ridgerun
