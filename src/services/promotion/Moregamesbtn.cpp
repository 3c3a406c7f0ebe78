#include "platform/scene/Schema.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

/// Lets a button in any scene open the more-games page.
class Moregamesbtn final : public Component {
public:
    static void describe(Schema<Moregamesbtn>& schema) {
        schema.operation("MoreGames", &Moregamesbtn::MoreGames);
    }

    void MoreGames() {
        if (AdManager::instance) AdManager::instance->ShowMoreGames();
    }
};

const Registration<Moregamesbtn> registration{"Moregamesbtn"};

}  // namespace
}  // namespace ridgerun
