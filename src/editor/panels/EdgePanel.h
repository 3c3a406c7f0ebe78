#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Picture;

/// Fills `items`, which holds `first` alone, with numbered copies of it beside it until there are `count`.
void multiply(const Picture& first, std::vector<Ref<Picture>>& items, std::size_t count);

/// What the inventory and the theme panel share: a list of pictures that slides out from an edge of the
/// screen, and that closes and takes its buttons away during a test ride.
class EdgePanel : public Behaviour {
public:
    static void describe(Schema<EdgePanel>& schema);

    void TestingOpened();
    void EditorOpened();
    void HideListButton() { showButtons(false); }

protected:
    /// Call at the start, with the panel closed. Opening moves it by `slide`.
    void setUp(std::size_t itemCount, Vec2 slide);
    void slide(bool out);
    void onDisable() override;
    virtual void closeForRide() = 0;

    std::vector<Ref<Picture>> items;

private:
    struct Sliding {
        Ref<Object> object;
        Vec3 closedAt;
    };

    void showButtons(bool shown);

    Ref<Picture> gob;  ///< The first item, and the pattern of the others.
    Ref<Object> ListObject;
    Ref<Object> ListButton;
    Ref<Object> ListButton2;  ///< Slides with the panel.
    std::vector<Sliding> sliding;
    Vec2 travel{};
};

}  // namespace ridgerun
