#pragma once

#include <string>
#include <vector>

#include "platform/clients/screens/SystemScreen.h"

namespace ridgerun {

class Text;

/// A fixed number of rows, each earned or still open: the achievements, or the places of a leaderboard.
class RecordsScreen final : public SystemScreen {
public:
    struct Row {
        std::string title = "–";
        std::string detail{};
        bool earned = false;
    };

    static void describe(Schema<RecordsScreen>& schema);

    /// Rows beyond the list are shown blank, and items beyond the rows are left out.
    void show(const std::vector<Row>& items, std::string summaryText);

private:
    Ref<Object> rows;  ///< Each child holds the texts "Name" and "Detail" and the look "Earned".
    Ref<Text> summary;
};

}  // namespace ridgerun
