#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScrollBar;
class Texture;

/// A row of tiles, one for each code of a stored list. It is built once in each visit to the menu.
class LevelList : public Behaviour {
public:
    static void describe(Schema<LevelList>& schema);

    void SetScrolValToZero();

protected:
    using Filler = std::function<void(Object& tile, const std::string& code)>;

    explicit LevelList(int buttonsAtFirst) : totalButtons(buttonsAtFirst) {}

    void onCreate() override;
    /// Makes the tiles unless `built` is set, and sets it.
    void build(std::string_view list, bool& built, const Filler& fill);
    const std::shared_ptr<Texture>& pictureOf(const std::string& code) const;

    Ref<Object> row;  ///< The parent of the tiles.
    std::vector<std::string> codes;

private:
    std::vector<std::shared_ptr<Texture>> aa;  ///< A picture for each theme.
    Ref<Object> refObj;                        ///< The pattern of a tile.
    Ref<Object> emptyNote;  ///< Shown in place of the tiles if there are none; may be empty.
    Ref<ScrollBar> _scroller;
    std::vector<Ref<Object>> iconArray;  ///< The tiles.
    int totalButtons;
};

/// The levels that were made on this device.
class SlidercreatelvlControlHorizontal final : public LevelList {
public:
    static void describe(Schema<SlidercreatelvlControlHorizontal>& schema);
    SlidercreatelvlControlHorizontal() : LevelList(5) {}

    static inline Ref<SlidercreatelvlControlHorizontal> mee;
    static inline PerLaunch<bool> levelsCreated;
    static inline PerLaunch<bool> createlvledit;  ///< The level of the last tile is not published.

    void setCreatedItems();

private:
    void onCreate() override;
};

/// The levels that were fetched by their codes.
class SliderControlHorizontal final : public LevelList {
public:
    static void describe(Schema<SliderControlHorizontal>& schema);
    SliderControlHorizontal() : LevelList(10) {}

    static inline Ref<SliderControlHorizontal> mee;
    static inline PerLaunch<bool> levelsDownloaded;

    void setDownloadedItems();

private:
    void onCreate() override;
};

}  // namespace ridgerun
