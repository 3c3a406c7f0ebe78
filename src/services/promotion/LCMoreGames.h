#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A strip for result screens that promotes one other game each time it opens, the next in turn.
class LCMoreGames final : public Behaviour {
public:
    static void describe(Schema<LCMoreGames>& schema);

    static inline Ref<LCMoreGames> instance;

    /// Gives the tiles the hub's pictures. A tile whose picture did not arrive keeps the scene's.
    void CreateMGList(int count);
    void Open();
    void Close() { object().setActive(false); }
    void MGBtnClick(int index);

    bool IsCreatedMGList = false;

private:
    void onCreate() override;

    std::vector<Ref<Object>> MGList;
    int MgListCount = 0;
};

}  // namespace ridgerun
