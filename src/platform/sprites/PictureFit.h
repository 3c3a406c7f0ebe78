#pragma once

#include <string_view>

namespace ridgerun {

enum class PictureFit {
    stretch,
    inside,  ///< All of it, in proportion.
    cover,   ///< Fills the area in proportion; what sticks out is cut off.
};
constexpr std::string_view namesOf(PictureFit) { return "stretch inside cover"; }

}  // namespace ridgerun
