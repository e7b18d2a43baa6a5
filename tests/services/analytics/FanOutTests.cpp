/*
 * Checks which analytics services each way of sending an event reaches, and in which order. Five
 * spies stand in for the services and write their names into one list held in the registry. The
 * test sends an event, takes the list, which empties it, and compares it with the expected order.
 * The spy for general analytics also throws, so each expected list shows that the rest were still
 * called.
 */
#include <gmock/gmock.h>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "platform/desktop/analytics/LocalAttribution.h"
#include "platform/desktop/analytics/LocalGeneralAnalytics.h"
#include "platform/desktop/analytics/LocalOwnEventPlugin.h"
#include "platform/desktop/analytics/LocalProductAnalytics.h"
#include "platform/desktop/analytics/LocalSocialNetwork.h"
#include "support/GameHarness.h"

namespace Velloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The services that were called, in order.
struct Calls {
    static void Note(const char* service) { Registry::Get<Calls>().Services.emplace_back(service); }
    // Taking leaves an empty list behind, so an expectation sees only the calls since the take
    // before it.
    static std::vector<std::string> Take() { return std::exchange(Registry::Get<Calls>().Services, {}); }

    std::vector<std::string> Services;
};

/// It also throws, which must keep no event from the other services.
struct GeneralSpy : LocalGeneralAnalytics {
    void LogEvent(const std::string&, const EventValues&) override {
        // The call is noted before the throw; the other way round, the failing service would be
        // missing from the list.
        Calls::Note("general");
        throw std::runtime_error("The service is out of order");
    }
};

struct AttributionSpy : LocalAttribution {
    void SendEvent(const std::string&, const EventTexts&) override { Calls::Note("attribution"); }
};

struct ProductSpy : LocalProductAnalytics {
    void Track(const std::string&, const EventValues&) override { Calls::Note("product"); }
    void Flush() override { Calls::Note("flush"); }
};

struct SocialSpy : LocalSocialNetwork {
    void LogPurchase(double, const std::string&) override { Calls::Note("social"); }
};

struct OwnSpy : LocalOwnEventPlugin {
    void PushEvent(const std::string&, const std::optional<std::string>&) override { Calls::Note("own"); }
};

class SpiedGame : public GameHarness {
    // The spies are registered before the base class does its own start work, so that work already
    // finds them.
    void OnStarted() override {
        Registry::Provide<GeneralAnalytics>(std::make_shared<GeneralSpy>());
        Registry::Provide<Attribution>(std::make_shared<AttributionSpy>());
        Registry::Provide<ProductAnalytics>(std::make_shared<ProductSpy>());
        Registry::Provide<SocialNetwork>(std::make_shared<SocialSpy>());
        Registry::Provide<OwnEventPlugin>(std::make_shared<OwnSpy>());
        GameHarness::OnStarted();
    }
};

TEST(FanOut, EachRouteReachesItsServicesInOrder) {
    SpiedGame game;
    game.ShowsPages = false;
    game.StartUntilReady();
    EventTrackSystem& events = MainBus::Get<EventTrackSystem>();
    events.InitFacebook();
    // Without this wait the "social" entry below could be missing only because the network had not
    // started yet.
    ASSERT_TRUE(game.RunUntil([] { return SocialNetwork::Instance().IsInitialized(); }));
    // Drops what the launch itself sent.
    Calls::Take();
    const EventValues amount{{"amount", 0.5}};

    events.SendTrackEvent("e", amount);
    EXPECT_THAT(Calls::Take(), ElementsAre("general", "attribution", "product", "own"));
    // Without values, general analytics comes after product analytics instead of first.
    events.SendTrackEvent("e");
    EXPECT_THAT(Calls::Take(), ElementsAre("attribution", "product", "general", "own"));
    events.SendTrackEvent("e", amount, /*firebaseOnly=*/true);
    EXPECT_THAT(Calls::Take(), ElementsAre("general", "own"));
    // An immediate event adds a flush right after product analytics, before our own service gets
    // its copy.
    events.SendTrackEvent("e", amount, /*firebaseOnly=*/false, /*immediately=*/true);
    EXPECT_THAT(Calls::Take(), ElementsAre("general", "attribution", "product", "flush", "own"));

    events.SendTrackEvent(EventTrackPlatform::All, "e", amount);
    EXPECT_THAT(Calls::Take(), ElementsAre("product", "general", "attribution", "social", "own"));
    // Sent to Facebook alone, this event calls none of the spies, not even our own service.
    events.SendTrackEvent(EventTrackPlatform::Facebook, "e", {{"currency", "USD"}, {"amount", 0.5}});
    EXPECT_THAT(Calls::Take(), IsEmpty());

    AppModel::SetDebugModel(true);
    events.SendTrackEvent(EventTrackPlatform::All, "e", amount);
    EXPECT_THAT(Calls::Take(), IsEmpty());
}

}  // namespace

}  // namespace Velloran
