/*
 * Turns the state of SettingsStore into a card on screen. Calling follow makes the object at most
 * once, and from then on onUpdate asks the store each frame what to say. Trouble shows for as long
 * as it lasts and goes before news, which shows only for a limited time. An empty text means there
 * is nothing to tell and hides the card.
 */
#include "platform/clients/screens/SavingNotice.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<SavingNotice> registration{"SavingNotice"};

}  // namespace

void SavingNotice::describe(Schema<SavingNotice>& schema) {
    schema.field("card", &SavingNotice::card)
        .field("label", &SavingNotice::label)
        .field("newsSeconds", &SavingNotice::newsSeconds)
        .field("cannotRead", &SavingNotice::cannotRead)
        .field("cannotWrite", &SavingNotice::cannotWrite)
        .field("cannotLock", &SavingNotice::cannotLock)
        .field("restored", &SavingNotice::restored)
        .field("startedAfresh", &SavingNotice::startedAfresh)
        .field("changesDropped", &SavingNotice::changesDropped);
}

void SavingNotice::follow() {
    static Ref<Object> carrier;
    // Returns early once the notice exists, or while there is neither trouble nor news, so a
    // launch without either never loads the template.
    if (carrier || (SettingsStore::trouble() == SettingsStore::Trouble::none &&
                    SettingsStore::news() == SettingsStore::News::none))
        return;
    carrier = scene::instantiate("clients/SavingNotice");
    carrier->name = "SavingNotice";
    carrier->keepAcrossScenes();
}

void SavingNotice::onUpdate() {
    const SettingsStore::News news = SettingsStore::news();
    // Only a change of news restarts the clock, so the same news is not told afresh every frame.
    if (news != newsTold) {
        newsTold = news;
        newsShown = 0;
    }
    // The clock also runs while trouble hides the news: with 8 seconds set, news that arrives 3
    // seconds before the trouble ends has 5 left to show.
    newsShown += frame::step;
    std::string text = wordsFor(SettingsStore::trouble());
    if (text.empty() && newsShown < newsSeconds) text = wordsFor(news);
    if (label->text != text) label->text = text;
    card->setActive(!text.empty());
}

std::string SavingNotice::wordsFor(SettingsStore::Trouble trouble) const {
    std::string words;
    switch (trouble) {
    // Returns before the folder is added, as onUpdate relies on an empty text to mean no trouble.
    case SettingsStore::Trouble::none: return {};
    case SettingsStore::Trouble::cannotRead: words = cannotRead; break;
    case SettingsStore::Trouble::cannotWrite: words = cannotWrite; break;
    case SettingsStore::Trouble::cannotLock: words = cannotLock; break;
    }
    return words + "\n" + SettingsStore::folder().string();
}

std::string SavingNotice::wordsFor(SettingsStore::News news) const {
    switch (news) {
    case SettingsStore::News::none: return {};
    case SettingsStore::News::restored: return restored;
    case SettingsStore::News::startedAfresh: return startedAfresh;
    case SettingsStore::News::changesDropped: return changesDropped;
    }
    return {};
}

}  // namespace ridgerun
