/*
 * Plays an ad network that hands out ad objects, all showing on the one house card. Loading and
 * closing finish in later callbacks, which hold a `Ref` to the ad and do nothing once it is gone.
 * Each report calls the listeners on a thread of its own and waits for it, so reports arrive in
 * the order they are made.
 */
#include <thread>
#include <vector>

#include "platform/clients/AdNetworks.h"
#include "platform/clients/local/HouseNetwork.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

using Kind = HouseAdCard::Kind;

class HouseNetwork2 final : public HouseNetwork, public AdNetwork2 {
public:
    void initialise(std::string_view appId) override { initialised = !appId.empty(); }

    std::unique_ptr<Ad> createInterstitial() override {
        return std::make_unique<HouseAd>(*this, Kind::interstitial);
    }

    Ad& rewardedVideo() override { return video; }

private:
    static constexpr int number = 2;

    /// Its owner may destroy it at any time, even while it loads or shows.
    class HouseAd final : public Ad, public Referable {
    public:
        HouseAd(HouseNetwork2& owner, Kind what) : network(owner), kind(what) {}

        void listen(std::function<void(AdReport)> listener) override {
            // Listeners add up: a later one does not replace an earlier one.
            listeners.push_back(std::move(listener));
        }

        void load(const Request&, std::string_view unitId) override {
            // `unitId` is only a view, whose text may be gone after the delay, so what matters of
            // it is kept as a bool.
            network->after(loadSeconds, [self = Ref{*this}, knownUnit = !unitId.empty()] {
                if (self) self->finishLoading(knownUnit);
            });
        }

        bool isLoaded() const override { return loaded; }

        void show() override {
            // A refused show still reports `closed`, so a caller that waits for the end goes on.
            // If only the card was busy, the ad stays loaded.
            if (!loaded || network->card->isOpen()) return report({AdEvent::closed});
            loaded = false;
            const auto onEnd = [self = Ref{*this}](bool watched) {
                if (self) self->finishShowing(watched);
            };
            network->card->show(kind, number, {network.get(), onEnd});
            report({AdEvent::opened});
            if (kind == Kind::video) report({AdEvent::started});
        }

    private:
        void finishLoading(bool knownUnit) {
            loaded = knownUnit && network->canServe();
            report(loaded ? AdReport{AdEvent::loaded} : AdReport{AdEvent::loadFailed, "no ad to serve"});
        }

        void finishShowing(bool watched) {
            if (watched && kind == Kind::video) report({AdEvent::rewarded});
            report({AdEvent::closed});
        }

        /// Waits for its thread, so that the same inputs still give the same game.
        void report(const AdReport& what) const {
            // The `jthread` joins in its destructor, so capturing `what` by reference is sound. A
            // listener must not wait for the calling thread, which is itself waiting here.
            const std::jthread reporter{[&] {
                for (const auto& listener : listeners) listener(what);
            }};
        }

        Ref<HouseNetwork2> network;
        Kind kind;
        bool loaded = false;
        std::vector<std::function<void(AdReport)>> listeners;
    };

    HouseAd video{*this, Kind::video};
};

const Registration<HouseNetwork2> registration{"HouseNetwork2"};

}  // namespace
}  // namespace ridgerun
