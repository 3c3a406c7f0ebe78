#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace ridgerun {

/// The sample that `share` of them do not exceed, such as 0.5 for the median; 0 if there are none.
inline double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

}  // namespace ridgerun
