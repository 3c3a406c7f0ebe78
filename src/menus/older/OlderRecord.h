#pragma once

#include "menus/older/OlderShop.h"

namespace ridgerun {

/// The older generation's record of what is selected; each `Shop` has one of its own. Items count from 1.
template <class Shop>
class OlderRecord : public OlderShop {
public:
    static void describe(Schema<OlderRecord>& schema) {
        schema.template inherit<OlderShop>()
            .field("bikenumber", &bikenumber)
            .field("helmetcount", &helmetcount)
            .field("jerseycount", &jerseycount)
            .field("packcount", &packcount)
            .field("paintcount", &paintcount)
            .field("countbike", &countbike)
            .field("counthelmet", &counthelmet)
            .field("countjersey", &countjersey)
            .field("countpack", &countpack)
            .field("countpaint", &countpaint)
            .field("Levelnumber", &Levelnumber)
            .field("skyboxnumber", &skyboxnumber)
            .field("lvldistance", &lvldistance)
            .field("Isdialymode", &Isdialymode)
            .field("islevelcomplete", &islevelcomplete)
            .field("Iscreatenew", &Iscreatenew)
            .field("InCrateLvl", &InCrateLvl)
            .field("InDownloadLvl", &InDownloadLvl);
    }

    static inline PerLaunch<int> bikenumber;  ///< This and the next four are being viewed; "paint" is pants.
    static inline PerLaunch<int> helmetcount;
    static inline PerLaunch<int> jerseycount;
    static inline PerLaunch<int> packcount;
    static inline PerLaunch<int> paintcount;
    static inline PerLaunch<int> countbike;  ///< This and the next four are equipped.
    static inline PerLaunch<int> counthelmet;
    static inline PerLaunch<int> countjersey;
    static inline PerLaunch<int> countpack;
    static inline PerLaunch<int> countpaint;
    static inline PerLaunch<int> Levelnumber;
    static inline PerLaunch<int> skyboxnumber;      ///< The editor's theme; -1 before one is chosen.
    static inline PerLaunch<int> lvldistance{1};    ///< The length of an editor level, 1 to 3.
    static inline PerLaunch<bool> Isdialymode;      ///< The older daily challenge is being played.
    static inline PerLaunch<bool> islevelcomplete;  ///< The menu is to open on its level page.
    static inline PerLaunch<bool> Iscreatenew;
    static inline PerLaunch<bool> InCrateLvl;
    static inline PerLaunch<bool> InDownloadLvl;

    static void leaveLevelLists() {
        InCrateLvl = false;
        InDownloadLvl = false;
    }

protected:
    using OlderShop::OlderShop;

private:
    Choice choiceOf(Gear gear) final {
        const Choice choices[]{{bikenumber, countbike},
                               {helmetcount, counthelmet},
                               {jerseycount, countjersey},
                               {packcount, countpack},
                               {paintcount, countpaint}};
        return choices[static_cast<std::size_t>(gear)];
    }

    int& pickedLevel() final { return Levelnumber; }

    void clearModes() final {
        Isdialymode = false;
        Iscreatenew = false;
        leaveLevelLists();
        skyboxnumber = -1;
    }
};

}  // namespace ridgerun
