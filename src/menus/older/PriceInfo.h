#pragma once

#include <array>
#include <vector>

#include "platform/base/PerLaunch.h"

namespace ridgerun {

template <class T>
class Schema;

/// The prices of one kind of older gear, by item number; there is no item 0.
using PricesDetals = std::array<int, 10>;

/// What the older gear costs.
class PriceInfo {
public:
    static void describe(Schema<PriceInfo>& schema);

    static constexpr PricesDetals bikecost{0,     500,    15000,  25000,  40000,
                                           50000, 100000, 120000, 180000, 200000};
    static constexpr PricesDetals helmetcost{0, 500, 200, 400, 600, 1000, 1200, 1500, 2200, 2800};
    static constexpr PricesDetals jacketcost{0, 500, 300, 500, 800, 1200, 1500, 1800, 3000, 4000};
    static constexpr PricesDetals packcost{0,     1000,   15600,  26000,  41600,
                                           53000, 104000, 124000, 186000, 208000};
    static constexpr PricesDetals trousercost = jacketcost;

    /// Fills `all`.
    static void Init() { *all = {bikecost, helmetcost, jacketcost, packcost, trousercost}; }
    static inline PerLaunch<std::vector<PricesDetals>> all;
};

}  // namespace ridgerun
