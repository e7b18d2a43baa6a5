/*
 * Plays the game at random and stops with a ChaosFault when something goes wrong that its own
 * actions do not account for. Play launches the game, then takes weighted random steps: taps,
 * painting, links, faults, restarts. After each step it relaunches a game that quit, notes
 * pictures the player reset, and checks that saved fills only grew and that logged errors are
 * explained. From time to time it also checks that the library can be reached. All choices come
 * from one seeded generator, and the notes list what was done.
 */
#include "support/ChaosPlayer.h"

#include <algorithm>
#include <chrono>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UILayerController.h"
#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "painting/page/GamingController.h"
#include "painting/works/GallerySystem.h"
#include "painting/works/WorksFile.h"
#include "platform/desktop/ads/PlaceholderAds.h"
#include "services/analytics/EventFormat.h"
#include "support/Pages.h"

namespace Velloran {
namespace {

/// The player's own pictures of six areas, which fill quickly. The library holds the service's others too.
const std::vector<std::string> TinyPictures{"chaos-one", "chaos-two", "chaos-three"};

/// Steps that take longer are marked in the list.
constexpr double SlowStepSeconds = 0.5;

/// Back keys and close taps that must bring the library back.
constexpr int MostTriesHome = 16;

/// The names of buttons that close what they are on.
constexpr std::string_view ClosingNames[] = {"Close", "Cancel", "Continue", "Back"};

// A component counts only while it is active and implements PressHandler, so a disabled button is
// no target.
bool TakesTaps(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const Handle<Component>& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const PressHandler*>(component.Get()) != nullptr;
    });
}

/// The nodes that a tap on their centre would reach, in the scene's order.
void CollectTappable(const Node& node, std::vector<const Node*>& found) {
    // A node that is not active hides its whole branch, so the children need no look.
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (TakesTaps(node) && Canvas::IsInView(node)) {
        const Node* hit = Canvas::Raycast(node.WorldRect().Center());
        // A hit on something inside the node, such as the label of a button, still counts as the
        // node's own. Any other hit means that something covers it.
        if (hit && (hit == &node || hit->IsInside(node))) {
            found.push_back(&node);
        }
    }
    // The children are searched even if the node itself takes no taps or is covered, since they
    // can lie elsewhere.
    for (const Handle<Node>& child : node.Children()) {
        CollectTappable(*child, found);
    }
}

// The pointers hold only until the scene changes, so callers collect the nodes anew before each
// choice.
std::vector<const Node*> TappableNodes() {
    std::vector<const Node*> found;
    for (const Handle<Node>& root : Scene::Instance().Roots()) {
        CollectTappable(*root, found);
    }
    return found;
}

/// The path of names from the root, for the step list.
std::string PathOf(const Node& node) {
    std::vector<std::string> names;
    // Names are gathered from the node up to the root and then turned round.
    for (const Node* at = &node; at; at = at->Parent()) {
        names.push_back(at->Name);
    }
    std::ranges::reverse(names);
    return fmt::to_string(fmt::join(names, "/"));
}

// True if the shorter list is the beginning of the longer one: [3, 1, 4] extends [3, 1], but [1,
// 3, 4] does not. The size is compared first because std::equal would otherwise read past the end.
// An empty list is extended by any other.
bool Extends(const std::vector<int>& longer, const std::vector<int>& shorter) {
    return longer.size() >= shorter.size() && std::equal(shorter.begin(), shorter.end(), longer.begin());
}

}  // namespace

// The game gets the same seed as the player's own choices, so one number sets both.
ChaosPlayer::ChaosPlayer(GameHarness& game, std::uint64_t seed) : _game(game), _painter(game), _random(seed) {
    _game.Seed = seed;
}

void ChaosPlayer::Play(int steps) {
    _currentKind = "launch";
    Note("launch");
    Launch();
    // The next check comes 10 to 39 steps later.
    _stepsToNextReachCheck = 10 + Below(30);
    for (int step = 0; step < steps; ++step) {
        _step = step + 1;
        // Real time, not the game's clock, so that steps the game handles slowly can be found.
        const auto began = std::chrono::steady_clock::now();
        TakeStep();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        _tally[_currentKind].Count += 1;
        _tally[_currentKind].Seconds += took;
        if (took > SlowStepSeconds) {
            // Adds to the last note of the step; each kind of step writes at least one before it
            // ends.
            _steps.back() += fmt::format(" ({:.1f} s)", took);
        }
        // The order matters. The game has to run again before it is looked at, and resets must be
        // noted before the fills are compared, or a picture the player restarted would look like
        // lost work.
        RelaunchIfQuit();
        NoteRestartsAndDeletes();
        CheckSavedFills();
        CheckErrors();
        // The last step checks the library too, whatever the countdown says.
        if (--_stepsToNextReachCheck <= 0 || step + 1 == steps) {
            _currentKind = "reach the library";
            Note("check that the library can be reached");
            CheckLibraryReachable();
            // The way back to the library takes taps and back keys of its own, so resets and fills
            // are looked at once more.
            NoteRestartsAndDeletes();
            CheckSavedFills();
            _stepsToNextReachCheck = 10 + Below(30);
        }
    }
}

void ChaosPlayer::Launch() {
    // Network faults and ads that fail leave errors in the log on purpose.
    _game.AllowErrors("");
    Pages::UseBlankThumbnails(_game);
    for (const std::string& uuid : TinyPictures) {
        // The last picture is the coloured kind, so both kinds are in play.
        Pages::AddTinyPicture(
            _game, uuid,
            uuid == TinyPictures.back() ? Pictures::Specimens::TinyColoured : Pictures::Specimens::TinyPlain);
    }
    _game.Ads.Online = Chance(0.7);
    // Phones of several shapes and sizes, anywhere in the world.
    constexpr Vec2i screens[] = {{540, 1080}, {720, 1280}, {1080, 2400}, {600, 960}, {1200, 1600}};
    _game.ScreenSize = screens[Below(static_cast<int>(std::size(screens)))];
    constexpr int memories[] = {2048, 3072, 8192};
    _game.MemoryMegabytes = memories[Below(static_cast<int>(std::size(memories)))];
    // Includes zones that are not whole hours from UTC, such as 330 and 825 minutes, and one to
    // the west.
    constexpr int zoneMinutes[] = {60, 0, -480, 330, 540, 825};
    _game.Clock.Zone = std::chrono::minutes(zoneMinutes[Below(static_cast<int>(std::size(zoneMinutes)))]);
    // Written down before the start, so that a launch that fails still shows which phone it was.
    Note(fmt::format("a phone of {}x{} pixels and {} MB, {} minutes east of UTC", _game.ScreenSize.x,
                     _game.ScreenSize.y, _game.MemoryMegabytes,
                     std::chrono::duration_cast<std::chrono::minutes>(_game.Clock.Zone.load()).count()));
    _game.StartUntilHome();
    // CheckSavedFills reads this file after each step.
    _worksFile = ConfigModel::UserDataPath() / GallerySystem::GalleryDataSaveName;
}

void ChaosPlayer::TakeStep() {
    // On a painting page that is ready and has no popup over it, two steps in five go straight to
    // painting. Otherwise the page would hardly be worked on, as painting has only a part of the
    // weights below.
    if (const GamingController* page = _painter.Page();
        page && page->IsReady() && !UILayerController::Instance()->IsHasPopupView() && Chance(0.4)) {
        _currentKind = "paint";
        PaintSome();
        return;
    }
    using Action = void (ChaosPlayer::*)();
    struct Choice {
        const char* Kind;
        int Weight;
        Action Act;
    };
    // The weights are relative and add up to 108, so tapping a button comes up in 30 of 108 draws.
    // A new entry needs no other change, as the total is counted below.
    static constexpr Choice choices[] = {
        {"tap a button", 30, &ChaosPlayer::TapSomethingTappable},
        {"tap anywhere", 8, &ChaosPlayer::TapAnywhere},
        {"tap in a hurry", 8, &ChaosPlayer::TapInAHurry},
        {"paint", 18, &ChaosPlayer::PaintSome},
        {"drag", 8, &ChaosPlayer::DragOrFling},
        {"pinch", 5, &ChaosPlayer::PinchOrWheel},
        {"back", 8, &ChaosPlayer::PressBack},
        {"wait", 6, &ChaosPlayer::Wait},
        {"pause", 3, &ChaosPlayer::PauseAndResume},
        {"low memory", 2, &ChaosPlayer::RunShortOfMemory},
        {"link", 3, &ChaosPlayer::FollowLink},
        {"network", 3, &ChaosPlayer::BreakTheNetwork},
        {"ads", 3, &ChaosPlayer::ChangeTheAds},
        {"next day", 1, &ChaosPlayer::NextDay},
        {"restart", 2, &ChaosPlayer::RestartTheGame},
    };
    int total = 0;
    for (const Choice& choice : choices) {
        total += choice.Weight;
    }
    int pick = Below(total);
    for (const Choice& choice : choices) {
        // Takes the weights off the draw until it falls below zero. A draw of 35 is 5 after the
        // first entry and -3 after the second, so it taps anywhere.
        if ((pick -= choice.Weight) < 0) {
            _currentKind = choice.Kind;
            (this->*choice.Act)();
            return;
        }
    }
}

void ChaosPlayer::TapSomethingTappable() {
    const std::vector<const Node*> nodes = TappableNodes();
    if (nodes.empty()) {
        // Time still passes when there is nothing to tap, so a page that is opening gets the
        // chance to finish.
        Note("tap a button: there is none");
        _game.Advance(0.3);
        return;
    }
    const Node& node = *nodes[Below(static_cast<int>(nodes.size()))];
    Note("tap " + PathOf(node));
    _game.Tap(node);
    _game.Advance(Between(0.1, 1.5));
}

void ChaosPlayer::TapInAHurry() {
    const int taps = 2 + Below(4);
    for (int tap = 0; tap < taps; ++tap) {
        // Collected again for each tap, since the one before may have changed the page or removed
        // nodes.
        const std::vector<const Node*> nodes = TappableNodes();
        if (nodes.empty()) {
            break;
        }
        // Now and then the same again, as a double tap.
        const Node& node = *nodes[Below(static_cast<int>(nodes.size()))];
        const int times = Chance(0.3) ? 2 : 1;
        Note(fmt::format("tap {}{} at once", PathOf(node), times == 2 ? " twice" : ""));
        // The first tap may take the node away.
        const Vec2 point = _game.CenterOf(node);
        for (int time = 0; time < times; ++time) {
            _game.Tap(point);
        }
        // Up to five frames, often too few for an animation to end, so the next tap lands in the
        // middle of a change.
        _game.Step(Below(6));
    }
    _game.Advance(Between(0.1, 1));
}

void ChaosPlayer::TapAnywhere() {
    const Vec2 point = RandomPoint();
    Note(fmt::format("tap at ({:.0f}, {:.0f})", point.x, point.y));
    _game.Tap(point);
    _game.Advance(Between(0.1, 1));
}

void ChaosPlayer::PaintSome() {
    const GamingController* page = _painter.Page();
    // The draw can pick painting where no page is ready, or under a popup; then the step taps a
    // button instead.
    if (!page || !page->IsReady() || UILayerController::Instance()->IsHasPopupView()) {
        Note("paint: no painting page takes taps");
        TapSomethingTappable();
        return;
    }
    const int count = 1 + Below(4);
    try {
        // The arguments are worked out first, so the note is written only once the painting is
        // over. If that throws, the note in the catch takes its place.
        Note(fmt::format("paint {} areas: painted {}", count, _painter.Paint(count)));
    } catch (const std::runtime_error& stopped) {
        // The driver gives up when the page changes under it, which the chaos may well bring about.
        Note(fmt::format("paint {} areas: stopped, {}", count, stopped.what()));
    }
}

void ChaosPlayer::DragOrFling() {
    const Vec2 from = RandomPoint();
    // Half of the drags end near their start, up to 200 across and 400 up or down, which may lie
    // outside the screen.
    const Vec2 to = Chance(0.5) ? RandomPoint() : from + Vec2(Between(-200, 200), Between(-400, 400));
    const int frames = 2 + Below(14);
    if (Chance(0.6)) {
        Note(fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {} frames", from.x, from.y, to.x, to.y, frames));
        _game.Drag(from, to, frames);
    } else {
        Note(
            fmt::format("fling ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {} frames", from.x, from.y, to.x, to.y, frames));
        _game.Fling(from, to, frames);
    }
    _game.Advance(Between(0.1, 1));
}

void ChaosPlayer::PinchOrWheel() {
    const Vec2 center = RandomPoint();
    // Four in five are pinches, which draw the fingers together or apart depending on the two
    // distances drawn.
    if (Chance(0.8)) {
        const auto from = static_cast<float>(Between(20, 400));
        const auto to = static_cast<float>(Between(20, 500));
        Note(fmt::format("pinch at ({:.0f}, {:.0f}) from {:.0f} to {:.0f}", center.x, center.y, from, to));
        _game.Pinch(center, from, to, 2 + Below(14));
    } else {
        const auto notches = static_cast<float>(Between(-5, 5));
        Note(fmt::format("wheel at ({:.0f}, {:.0f}) by {:.1f}", center.x, center.y, notches));
        _game.Wheel(center, notches);
    }
    _game.Advance(Between(0.1, 1));
}

void ChaosPlayer::PressBack() {
    const int presses = Chance(0.8) ? 1 : 2;
    Note(fmt::format("back key x{}", presses));
    for (int press = 0; press < presses; ++press) {
        _game.PressBack();
        // The wait can be close to zero, so a second press may come before the first has taken
        // effect.
        _game.Advance(Between(0, 0.6));
    }
}

void ChaosPlayer::Wait() {
    if (Chance(0.8)) {
        const double seconds = Between(0.1, 3);
        Note(fmt::format("wait {:.1f} s", seconds));
        _game.Advance(seconds);
        return;
    }
    // Long enough for the timers, in coarse frames as a slow phone has them.
    const double seconds = Between(3, 60);
    Note(fmt::format("wait {:.1f} s in frames of 0.1 s", seconds));
    // The usual frame length is put back afterwards, or all later steps would run in coarse
    // frames.
    const double frameSeconds = std::exchange(_game.FrameSeconds, 0.1);
    _game.Advance(seconds);
    _game.FrameSeconds = frameSeconds;
}

void ChaosPlayer::PauseAndResume() {
    // Mostly up to a minute, otherwise up to eight hours, which is long enough for whatever
    // depends on time away.
    const double away = Chance(0.7) ? Between(0, 60) : Between(60, 8 * 3600);
    Note(fmt::format("pause for {:.0f} s", away));
    _game.Pause();
    // Sometimes a few frames still run after the pause, before the time away passes.
    if (Chance(0.3)) {
        _game.Step(1 + Below(5));
    }
    _game.Clock.Pass(std::chrono::duration<double>(away));
    _game.Resume();
    _game.Advance(Between(0.1, 1));
}

void ChaosPlayer::RunShortOfMemory() {
    const bool shortOfMemory = Chance(0.6);
    Note(fmt::format("memory {}", shortOfMemory ? "runs short" : "is plenty again"));
    // The shortage lasts beyond this step, until a later draw of the same kind ends it.
    _game.Plugin.LowMemory = shortOfMemory;
    _game.Plugin.AvailableMegabytes = shortOfMemory ? 100 : 2048;
    if (shortOfMemory) {
        // Both ways of hearing about low memory are used, the plugin's message and the engine's
        // own signal.
        _game.Plugin.MessageSent.Emit(R"({"type":"onTrimMemory","level":15})");
        Application::Instance().LowMemory.Emit();
    }
    _game.Advance(Between(0.1, 1));
}

void ChaosPlayer::FollowLink() {
    static const std::vector<std::string> queries{
        "type=page&id=library",
        "type=page&id=myArt",
        "type=page&id=daily",
        "type=page&id=setting",
        "type=page",
        "type=level&id=nothing",
        "type=web&id=https://example.test/news",
        "type=category&id=0",
        "type=other&id=whatever",
        "id=daily&type=page",
    };
    std::string query;
    if (Chance(0.4)) {
        // Pictures of the player's, and of the service's own.
        std::vector<std::string> pictures = TinyPictures;
        pictures.insert(pictures.end(), {Pictures::Specimens::TinyPlain, Pictures::Specimens::TinyColoured});
        query = "type=level&id=" + pictures[Below(static_cast<int>(pictures.size()))];
    } else {
        query = queries[Below(static_cast<int>(queries.size()))];
    }
    const bool push = Chance(0.25);
    Note(fmt::format("{} com.tintworks://open?{}", push ? "push" : "link", query));
    if (push) {
        // A push carries the two parts separately. For "type=level&id=chaos-one" the separator is
        // at 10, so the action is "level" and the detail "chaos-one". Without an id the action
        // runs to the end and the detail is empty.
        const auto split = query.find("&id=");
        const std::string action = query.substr(5, split == query.npos ? query.npos : split - 5);
        const std::string detail = split == query.npos ? "" : query.substr(split + 4);
        _game.Plugin.DeepLinkJson = nlohmann::json{{"action", action}, {"detail", detail}}.dump();
        // The push arrives the way a tapped notification does, with the game coming back from the
        // background.
        _game.Pause();
        _game.Resume();
    } else {
        Application::Instance().ActivateLink("com.tintworks://open?" + query);
    }
    _game.Advance(Between(0.2, 2));
}

void ChaosPlayer::BreakTheNetwork() {
    Content::Script& script = _game.Service().Script();
    if (Chance(0.3)) {
        Note("the network heals");
        script.Clear();
        // Launch prepared the blank thumbnails, and they are set up again now that the script has
        // been cleared.
        Pages::UseBlankThumbnails(_game);
        _game.Shell.Network = NetworkReachability::LocalArea;
        return;
    }
    if (Chance(0.15)) {
        Note("the network is unreachable");
        // Only a draw that heals the network ends this; the faults below leave it as it is.
        _game.Shell.Network = NetworkReachability::NotReachable;
        return;
    }
    static const std::vector<std::string> pieces{
        "",
        Content::Routes::Launch,
        Content::Routes::Library,
        Content::Routes::Daily,
        Content::Routes::Level,
        Content::Routes::Recommend,
        std::string(Content::Routes::Package.Folder),
        std::string(Content::Routes::Thumbnail.Folder),
        std::string(Content::Routes::Banner.Folder),
        "startFrom=",
    };
    const std::string& piece = pieces[Below(static_cast<int>(pieces.size()))];
    // Half of the faults hit up to five requests and then end, which tries the retries; the others
    // last until the network heals.
    const int times = Chance(0.5) ? 1 + Below(5) : Content::Script::Always;
    Content::Fault fault = Content::Fault::CutOff();
    std::string what = "cut off";
    switch (Below(5)) {
        case 0:
            fault = Content::Fault::Status(500), what = "status 500";
            break;
        case 1:
            fault = Content::Fault::Status(404), what = "status 404";
            break;
        case 2:
            fault = Content::Fault::Body("garbage"), what = "garbage";
            // Stays set for the rest of the play, even after the network heals, because the game
            // may have kept such an answer and stumble over it later.
            _answersGarbled = true;
            break;
        case 3:
            fault = Content::Fault::Body("{}"), what = "an empty object";
            _answersGarbled = true;
            break;
        default:
            break;
    }
    Note(fmt::format("requests holding '{}' fail with {}, {}", piece, what,
                     times == Content::Script::Always ? "always" : fmt::format("{} times", times)));
    script.Fail(piece, fault, times);
}

void ChaosPlayer::ChangeTheAds() {
    // An ad on the screen comes first, as it covers the rest: half the time it is watched, half
    // the time closed.
    if (_game.Find("PlaceholderAd")) {
        if (Chance(0.5)) {
            Note("watch the ad to its end");
            // Slightly longer than the reward takes, so the Continue button can be there. It is
            // looked up only after the wait, and if it is missing nothing is tapped.
            _game.Advance(PlaceholderRewardSeconds + 0.1);
            if (Node* button = _game.Find("PlaceholderAd/Continue")) {
                _game.Tap(*button);
            }
        } else {
            Note("close the ad");
            if (Node* button = _game.Find("PlaceholderAd/Close")) {
                _game.Tap(*button);
            }
        }
        _game.Advance(Between(0.1, 1));
        return;
    }
    constexpr AdFormat formats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner};
    constexpr const char* names[] = {"interstitial", "rewarded", "banner"};
    const int which = Below(3);
    const AdFormat format = formats[which];
    const std::string name = names[which];
    switch (Below(4)) {
        case 0:
            // Written before the change, so a format that is in the set now is about to load
            // again.
            Note(fmt::format("{} ads {} load", name, _game.Ads.FailsToLoad.contains(format) ? "" : "fail to"));
            // Being in the set means failing, so this turns the fault on or off. Taking the second
            // part of the insertion gives both branches a plain value.
            _game.Ads.FailsToLoad.contains(format) ? _game.Ads.FailsToLoad.erase(format)
                                                   : _game.Ads.FailsToLoad.insert(format).second;
            break;
        case 1:
            Note(fmt::format("{} ads {} display", name, _game.Ads.FailsToDisplay.contains(format) ? "" : "fail to"));
            _game.Ads.FailsToDisplay.contains(format) ? _game.Ads.FailsToDisplay.erase(format)
                                                      : _game.Ads.FailsToDisplay.insert(format).second;
            break;
        case 2:
            // Switched before the note, unlike the two cases above, so the note reads the new
            // state.
            _game.Ads.FailsToBid = !_game.Ads.FailsToBid;
            Note(fmt::format("bids {}", _game.Ads.FailsToBid ? "fail" : "succeed"));
            break;
        default:
            _game.Ads.Revenue[format] = Between(0, 0.05);
            Note(fmt::format("{} ads earn {:.4f}", name, _game.Ads.Revenue[format]));
            break;
    }
}

void ChaosPlayer::NextDay() {
    const double hours = Between(12, 60);
    const bool relaunch = Chance(0.5);
    Note(fmt::format("{:.0f} hours pass{}", hours, relaunch ? " while the game is closed" : " in the background"));
    // Either the game is closed while the time passes and starts on a later day, or it comes back
    // from the background and has to notice the change of date itself.
    if (relaunch) {
        _game.Quit();
        _game.Clock.Pass(std::chrono::duration<double>(hours * 3600));
        _game.StartUntilHome();
        // Tells CheckSavedFills that the game has saved everything and started again.
        _relaunched = true;
    } else {
        _game.Pause();
        _game.Clock.Pass(std::chrono::duration<double>(hours * 3600));
        _game.Resume();
        _game.Advance(1);
    }
}

void ChaosPlayer::RestartTheGame() {
    if (Chance(0.2)) {
        // Changed before the launch, so the new run starts with it.
        _game.Ads.Online = !_game.Ads.Online;
    }
    Note(fmt::format("restart the game, ads {}", _game.Ads.Online ? "online" : "offline"));
    _game.StartUntilHome();
    _relaunched = true;
}

void ChaosPlayer::RelaunchIfQuit() {
    if (Application::Instance().QuitRequested()) {
        Note("the game quit; launch it again");
        _game.StartUntilHome();
        _relaunched = true;
    }
}

bool ChaosPlayer::LibraryIsShown() const {
    const Node* library = _game.Find("Library");
    // The library may exist behind other things, so a splash, an ad, an open painting page, a
    // popup or another current page each rule it out.
    if (!library || _game.Find("Splash") || _game.Find("PlaceholderAd") || _game.Find("Game/Game") ||
        UILayerController::Instance()->IsHasPopupView() ||
        MainBus::Get<AppModel>().CurrentPageType != PageType::Library) {
        return false;
    }
    // Catches covers that the list above does not name: a tap on the centre has to land inside the
    // library.
    const Node* hit = Canvas::Raycast(library->WorldRect().Center());
    return hit && hit->IsInside(*library);
}

void ChaosPlayer::CheckLibraryReachable() {
    for (int tries = 0; tries < MostTriesHome; ++tries) {
        // Gives closing animations time to end before looking.
        _game.Advance(0.8);
        RelaunchIfQuit();
        if (LibraryIsShown()) {
            int fills = 0;
            for (const auto& [uuid, saved] : _saved) {
                fills += static_cast<int>(saved.size());
            }
            Note(fmt::format("the library is there after {} tries; {} fills of {} pictures are saved", tries, fills,
                             _saved.size()));
            return;
        }
        // An ad takes no back key; a player closes it.
        const Node* close = _game.Find("PlaceholderAd/Close");
        // Of each three tries, the first two press the back key and the third looks for a closing
        // button, which helps on pages that take no back key. An ad's own Close is tapped at any
        // try.
        if (!close && tries % 3 == 2) {
            for (const Node* node : TappableNodes()) {
                if (std::ranges::find(ClosingNames, node->Name) != std::end(ClosingNames)) {
                    // The search goes on, so the last match in the scene's order is taken.
                    close = node;
                }
            }
        }
        if (close) {
            Note("tap " + PathOf(*close));
            _game.Tap(*close);
        } else if (tries % 3 != 2) {
            Note("back key");
            _game.PressBack();
        }
    }
    Fail(fmt::format("The library did not come back after {} back keys and close taps", MostTriesHome));
}

bool ChaosPlayer::IsExplained(const std::string& error) const {
    const auto mentions = [&error](std::string_view text) { return error.find(text) != error.npos; };
    // Requests that the script failed, and links that the player made up.
    if (mentions("content.localhost") || mentions("urlcom.tintworks")) {
        return true;
    }
    // Answers of the player's own, which the game may also have kept for a later start.
    return _answersGarbled && (mentions("json") || mentions(" is not ") || mentions("[MainSystem]"));
}

void ChaosPlayer::CheckErrors() {
    const std::vector<std::string> errors = _game.LoggedErrors(_errorsSeen);
    // Moved on before the errors are judged, so each one is looked at once.
    _errorsSeen += errors.size();
    for (const std::string& error : errors) {
        if (!IsExplained(error)) {
            Fail("An error that no fault of the player's accounts for: " + error);
        }
    }
}

void ChaosPlayer::NoteRestartsAndDeletes() {
    // A shorter list than last time means that the game began a new one, so it is read from its
    // start.
    if (_game.Events.size() < _eventsSeen) {
        _eventsSeen = 0;
    }
    for (; _eventsSeen < _game.Events.size(); ++_eventsSeen) {
        const TrackedEvent& event = _game.Events[_eventsSeen];
        if (event.Name == "retry_img" || event.Name == "delete_img") {
            const std::string uuid = EventFormat::ToText(EventFormat::Find(event.Values, "id"));
            Note(fmt::format("  (the player {} {})", event.Name == "retry_img" ? "restarted" : "deleted", uuid));
            // Permits the fills of this picture to shrink; CheckSavedFills uses the permission up.
            _resetting.insert(uuid);
        }
    }
}

void ChaosPlayer::CheckSavedFills() {
    // A save may still be on its way to the disk.
    BackgroundWork::WaitUntilIdle(BackgroundWork::Kind::Local);
    const std::string file = ReadFile(_worksFile);
    std::map<std::string, std::vector<int>> now;
    // Without a file or with an empty one nothing is saved, which counts as a loss for a picture
    // that had fills before.
    if (!file.empty()) {
        Result<UserPlayedData> works = WorksFile::Decode(AsBytes(file));
        if (!works) {
            // Fail throws, so the lines below run only with works that could be read.
            Fail("The works file cannot be read: " + works.Error());
        }
        for (const auto& [uuid, level] : works->LevelDataDict) {
            now[uuid] = level->LevelSave.LevelPlaybackIndex;
        }
    }
    for (const auto& [uuid, before] : _saved) {
        const auto found = now.find(uuid);
        // A picture missing from the file counts as one without fills.
        const std::vector<int> after = found == now.end() ? std::vector<int>{} : found->second;
        if (Extends(after, before)) {
            continue;
        }
        // Fills may be added at the end but not lost or reordered. From [3, 1] to [3, 1, 4] passes
        // above; from [3, 1] to [3] fails here, unless a restart or delete was noted. The erase
        // makes each such excuse good for one drop only.
        if (_resetting.erase(uuid) == 0) {
            Fail(fmt::format("The saved fills of {} went from [{}] to [{}]", uuid, fmt::join(before, ","),
                             fmt::join(after, ",")));
        }
    }
    // The next comparison is with this state, so a loss in any later step is tied to that step.
    _saved = std::move(now);
    // Quitting saved everything, so a restart or delete from before shows on the disk by now.
    if (std::exchange(_relaunched, false)) {
        _resetting.clear();
    }
}

Vec2 ChaosPlayer::RandomPoint() {
    const Vec2 size(_game.ScreenSize);
    // Ends at the last pixel, so the point lies on the screen.
    return {static_cast<float>(Between(0, size.x - 1)), static_cast<float>(Between(0, size.y - 1))};
}

int ChaosPlayer::Below(int count) {
    // The distribution includes both ends, hence the minus one: Below(3) gives 0, 1 or 2. The
    // count must be at least 1, so callers first make sure that their list is not empty.
    return std::uniform_int_distribution<int>(0, count - 1)(_random);
}

double ChaosPlayer::Between(double low, double high) {
    // The low end can come up, the high end is left out, and low must not exceed high.
    return std::uniform_real_distribution<double>(low, high)(_random);
}

bool ChaosPlayer::Chance(double probability) {
    return std::bernoulli_distribution(probability)(_random);
}

void ChaosPlayer::Note(std::string what) {
    // Numbers are set to a width of five so the notes line up; those of the launch carry the
    // number from before the first step.
    _steps.push_back(fmt::format("{:>5} {}", _step, what));
}

void ChaosPlayer::Fail(const std::string& what) const {
    // The throw leaves Play at once, and the notes gathered so far end with what led here.
    throw ChaosFault(what);
}

}  // namespace Velloran
