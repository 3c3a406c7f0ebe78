#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

struct Element;

/// Fetches the two remote configuration files once a launch and writes their values into the hub. A file
/// is applied in a fixed order up to its first mistake; what came before the mistake stays.
class XMLReader final : public Behaviour {
public:
    static void describe(Schema<XMLReader>& schema);

    void applyCommonFile(std::string_view text);
    void applyCategoryFile(std::string_view text);

private:
    void onStart() override;

    Routine LoadAllCommonXML();
    Routine LoadMenuAdXML();
    void ReadAllCommonXmlData(const Element& MainNode);
    void ReadMenuAdXmlData(const Element& MainMenuAdNode);
    void readMoreGames(const Element& MoreGamesNode);

    Routine LoadMenuAd();
    /// Puts one picture of the more-games strip in place, and then goes on to the next.
    Routine DownloadImg(std::string url, int Index);
    /// The slot of a picture that has already come from the same link, or -1.
    static int IsFoundMGLink(int Index);
};

}  // namespace ridgerun
