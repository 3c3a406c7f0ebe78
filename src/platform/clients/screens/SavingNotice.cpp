#include "platform/clients/screens/SavingNotice.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/Frame.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<SavingNotice> registration{"SavingNotice"};

}  // namespace

void SavingNotice::describe(Schema<SavingNotice>& schema) {
    schema.field("card", &SavingNotice::card)
        .field("label", &SavingNotice::label)
        .field("newsSeconds", &SavingNotice::newsSeconds);
}

void SavingNotice::follow() {
    static Ref<Object> carrier;
    if (carrier || (SettingsStore::trouble().empty() && SettingsStore::news().empty())) return;
    carrier = scene::instantiate("clients/SavingNotice");
    carrier->name = "SavingNotice";
    carrier->keepAcrossScenes();
}

void SavingNotice::onUpdate() {
    newsShown += frame::step;
    std::string text = SettingsStore::trouble();
    if (text.empty() && newsShown < newsSeconds) text = SettingsStore::news();
    if (label->text != text) label->text = text;
    card->setActive(!text.empty());
}

}  // namespace ridgerun
