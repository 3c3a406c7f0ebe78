/*
 * Fills the rows laid out in the scene from a list and then opens the screen. Every row is written
 * each time, so nothing remains from an earlier list.
 */
#include "platform/clients/screens/RecordsScreen.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<RecordsScreen> registration{"RecordsScreen"};
}

void RecordsScreen::describe(Schema<RecordsScreen>& schema) {
    schema.inherit<SystemScreen>()
        .field("rows", &RecordsScreen::rows)
        .field("summary", &RecordsScreen::summary);
}

void RecordsScreen::show(const std::vector<Row>& items, std::string summaryText) {
    auto next = items.begin();
    for (const auto& row : rows->children()) {
        // Once the items run out, a default Row supplies the dash, an empty detail and no mark:
        // three items on ten rows leave seven blank.
        const Row item = next != items.end() ? *next++ : Row{};
        row->find("Name")->get<Text>()->text = item.title;
        row->find("Detail")->get<Text>()->text = item.detail;
        row->find("Earned")->setActive(item.earned);
    }
    summary->text = std::move(summaryText);
    open();
}

}  // namespace ridgerun
