/*
 * Serves the house card whenever there is an id, a connection and no card open. Both public shows
 * pass their readiness to the private `show`, which turns the outcome into a `Result`.
 */
#include "platform/clients/AdNetworks.h"
#include "platform/clients/local/HouseNetwork.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

class HouseNetwork3 final : public HouseNetwork, public AdNetwork3 {
public:
    bool isSupported() const override { return true; }
    void initialise(std::string_view gameId) override { initialised = !gameId.empty(); }
    bool isReady() const override { return canServe() && !card->isOpen(); }

    void showInterstitial(Callback<Result> onResult) override {
        show(isReady(), HouseAdCard::Kind::interstitial, onResult);
    }

    void showVideo(std::string_view placement, Callback<Result> onResult) override {
        // An empty placement counts as not ready, and so gives `failed`.
        show(isReady() && !placement.empty(), HouseAdCard::Kind::video, onResult);
    }

private:
    static constexpr int number = 3;

    void show(bool ready, HouseAdCard::Kind kind, const Callback<Result>& onResult) {
        // Captured by value, because the caller's `onResult` may be gone when the delayed answer
        // runs.
        if (!ready) return after(0, [onResult] { onResult(Result::failed); });
        const auto onEnd = [onResult](bool watched) {
            onResult(watched ? Result::finished : Result::skipped);
        };
        card->show(kind, number, {this, onEnd});
    }
};

const Registration<HouseNetwork3> registration{"HouseNetwork3"};

}  // namespace
}  // namespace ridgerun
