/*
 * Reads the terms page from the game's content whenever the page is enabled and turns its list
 * items into numbered plain text.
 */
#include "editor/pages/TermsPage.h"

#include "platform/resources/Content.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<TermsPage> registration{"TermsPage"};
}

void TermsPage::describe(Schema<TermsPage>& schema) { schema.field("clauses", &TermsPage::clauses); }

/// The terms are the items of the page's list, one to a line.
void TermsPage::onEnable() {
    constexpr std::string_view opening = "<li>";
    // If the page can't be read, the text is empty and no clauses are shown.
    const std::string page = content::read("services/terms.html").value_or("");
    clauses->text.clear();
    int number = 0;
    for (std::string_view line : strings::items(page, '\n')) {
        if (!line.starts_with(opening)) continue;
        line.remove_prefix(opening.size());
        // The clause ends at the next tag, or at the end of the line if there is none.
        clauses->text += fmt::format("{}.  {}\n", ++number, line.substr(0, line.find('<')));
    }
}

}  // namespace ridgerun
