/*
 * Turns page events and the back key into panels that load, show and hide. A show request finds or
 * loads the panel, announces it to the view listeners and then lets the panel show itself; hiding
 * runs the other way and announces last. Panels are held weakly, so one that has been destroyed
 * counts as not loaded and is built again on its next show. The current home page is kept in
 * `AppModel`, which switching, the main page events and the back key share.
 */
#include "app/ui/UILayerController.h"

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/startup/Starter.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/util/UtilQuill.h"
#include "engine/async/Waits.h"
#include "engine/core/Translation.h"
#include "screens/navigation/NavigationController.h"

namespace Velloran {
namespace {

/// Time for the popups to close before a link's page shows.
constexpr int DeepLinkDelayMilliseconds = 500;
// Bounds the extra wait, after the fixed delay, for a closing panel to disappear.
constexpr float ClosingGraceSeconds = 0.5f;
/// A second back press within this time quits.
constexpr int QuitWindowMilliseconds = 3000;

PageType CurrentHomePage() {
    return MainBus::Get<AppModel>().CurrentPageType;
}

/// Hands the back key to the layer's newest panel; false when the layer is empty.
bool SendBack(const Node& layer) {
    if (layer.Children().empty()) {
        return false;
    }
    if (auto* panel = layer.Children().back()->Get<UIBaseController>()) {
        panel->Back();
    }
    // Also true when the newest node has no controller: the key is used up and does not reach the
    // layer beneath.
    return true;
}

}  // namespace

UILayerController* UILayerController::Instance() {
    const Handle<UILayerController> live = Registry::Get<WeakHandle<UILayerController>>().Lock();
    return live ? live.Get() : nullptr;
}

void UILayerController::OnCreate() {
    Registry::Get<WeakHandle<UILayerController>>() = this;
    MainBus::Event<ComEventShowUI>().Connect(this, &UILayerController::Route);
    MainBus::Event<ComEventHideUI>().Connect(this,
                                             [this](const auto& event) { HideUI(event.PageType, event.OnCompleted); });
    MainBus::Event<ComEventShowMainPage>().Connect(this, [this](auto) { ShowMainPage(); });
    MainBus::Event<ComEventHideMainPage>().Connect(this, [this](auto) { HideMainPage(); });
    MainBus::Event<ComEventDeepLinkShowUI>().Connect(this, &UILayerController::ShowForDeepLink);
    MainBus::Event<ComEventCloseAllPopup>().Connect(this, [this](auto) { TaskCloseAllPopup(); });
    OpenHomePages();
}

// The library shows at once, while the other two are loaded without being shown, so that a later
// switch to them need not wait for a load. The selection comes last, after the framework is ready.
Task<> UILayerController::OpenHomePages() {
    co_await NextFrame();
    co_await ShowUI(PageType::Library, _parts.MainLayer);
    co_await ShowUI(PageType::Daily, _parts.MainLayer, {}, false);
    co_await ShowUI(PageType::Gallery, _parts.MainLayer, {}, false);
    co_await MainBus::FrameworkReady();
    SelectHomePage(PageType::Library);
}

UIBaseController* UILayerController::GetUIController(PageType pageType) const {
    const auto found = _panels.find(pageType);
    const Handle<UIBaseController> panel = found == _panels.end() ? nullptr : found->second.Lock();
    return panel ? panel.Get() : nullptr;
}

Task<> UILayerController::LoadPanel(PageType target, Handle<Node> layer) {
    const std::string name = ToString(target);
    const Template build = co_await Templates::Instance().Load("UI/" + name);
    const auto buildHidden = [&](Node& root) {
        // The root is inactive before the template fills it, so nothing is seen until the panel's
        // own `Show` activates it.
        build(root.SetActive(false));
        auto* panel = root.Get<UIBaseController>();
        if (!panel) {
            throw std::logic_error("The template UI/" + name + " has no controller on its root");
        }
        panel->MyPageType = target;
        // Registered during the build, so that a show waiting on this load finds the panel as soon
        // as the load ends.
        _panels[target] = panel;
    };
    Instantiate(buildHidden, *layer, name);
}

Task<> UILayerController::ShowUI(PageType target, Handle<Node> layer, std::vector<Action> onCompleted, bool needShow,
                                 int type) {
    if (!GetUIController(target)) {
        // A load still running is shared: two quick shows of one page build one panel, on the
        // layer that the first of them named. A finished load whose panel has since gone is
        // started afresh.
        if (_loads[target].IsCompleted()) {
            _loads[target] = LoadPanel(target, layer);
        }
        co_await _loads[target];
    }
    NotifyMgr::Instance().ViewNotify.Dispatch(NotifyKey::PageShowing, target);
    // Looked up anew, because the panel may have been built only during the wait above. `needShow`
    // false stops here, with the panel loaded and announced but hidden.
    if (UIBaseController* panel = GetUIController(target); panel && needShow) {
        co_await (type == 0 ? panel->Show(std::move(onCompleted)) : panel->ShowWithTransition(type));
    }
}

Task<> UILayerController::HideUI(PageType target, Action onCompleted, int type) {
    if (UIBaseController* panel = GetUIController(target)) {
        co_await (type == 0 ? panel->Hide(std::move(onCompleted)) : panel->HideWithTransition(type));
    }
    // Sent even when there was no live panel to hide, so listeners must not take it as proof that
    // one had been showing.
    NotifyMgr::Instance().ViewNotify.Dispatch(NotifyKey::PageHidden, target);
}

Task<> UILayerController::Route(ComEventShowUI event) {
    if (IsHomePage(event.PageType)) {
        return SwitchHomePage(event.PageType);
    }
    return ShowUI(event.PageType, event.PageType == PageType::Game ? _parts.GameLayer : _parts.PopupLayer,
                  std::move(event.OnCompleted));
}

Task<> UILayerController::ShowForDeepLink(ComEventDeepLinkShowUI event) {
    TaskCloseAllPopup();
    co_await Delay(DeepLinkDelayMilliseconds);
    // Home pages skip the wait: closing the popups leaves them alive, so they would only use up
    // the whole grace period.
    if (!IsHomePage(event.PageType)) {
        // The page may be one of those that are closing, and would not show again before it has gone.
        co_await UtilQuill::WaitBool([this, event] { return !GetUIController(event.PageType); }, ClosingGraceSeconds);
    }
    co_await Route({event.PageType});
}

// Shows the target and hides the current page side by side, and ends when both have finished. A
// request for the page already selected does nothing.
Task<> UILayerController::SwitchHomePage(PageType target) {
    const PageType current = CurrentHomePage();
    if (_lockSwitchHomePage || current == target) {
        co_return;
    }
    _lockSwitchHomePage = true;
    try {
        const Task<> shown = IsHomePage(target) ? ShowUI(target, _parts.MainLayer) : Task<>();
        const Task<> hidden = IsHomePage(current) ? HideUI(current) : Task<>();
        // The model changes before the wait, so during the transition `CurrentHomePage` already
        // names the target.
        SelectHomePage(target);
        co_await WhenAll({shown, hidden});
    } catch (...) {
        // Without this, one failed show or hide would leave the lock set and block every later
        // switch.
        _lockSwitchHomePage = false;
        throw;
    }
    _lockSwitchHomePage = false;
}

void UILayerController::SelectHomePage(PageType page) {
    _parts.Navigation->SelectButton(page);
    MainBus::Get<AppModel>().CurrentPageType = page;
}

void UILayerController::ShowMainPage() {
    ShowUI(CurrentHomePage(), _parts.MainLayer);
    _parts.Navigation->Show({});
    CheckScoreGuidance();
}

void UILayerController::HideMainPage() {
    HideUI(CurrentHomePage());
    _parts.Navigation->Hide({});
}

// Calls the panels' `Hide` directly and waits for none of them; unlike `HideUI`, it dispatches no
// `PageHidden` itself.
void UILayerController::TaskCloseAllPopup() {
    for (const auto& [type, known] : _panels) {
        if (const auto panel = known.Lock(); panel && !IsHomePage(type) && type != PageType::Game) {
            panel->Hide({});
        }
    }
}

// The count must equal the trigger exactly: with a trigger of 3, the prompt is due at 3 finished
// pictures and not at 4.
void UILayerController::CheckScoreGuidance() {
    AppModel& app = MainBus::Get<AppModel>();
    if (app.IsShowedScoreGuidance() || app.InShowedScoreThisTime ||
        app.CurrentFinishLevelCount() != MainBus::Get<ConfigModel>().ScoreGuidanceTriggerProgress) {
        return;
    }
    // Marks the prompt as offered for this run, whatever the answer. The lasting mark is set only
    // by the callback, which holds the model by reference.
    app.InShowedScoreThisTime = true;
    const Action onRated = [&app] { app.SetIsShowedScoreGuidance(true); };
    MainBus::SendEvent(ComEventShowUI{PageType::ScoreGuidance, {onRated}});
}

// The quit check comes before the layers, so a second press within the window quits even if a
// popup has opened meanwhile. Otherwise the key goes to the popups, then the game layer, then back
// to the library, and only there does it ask about quitting.
void UILayerController::TryBack() {
    if (!Starter::Instance().IsInit()) {
        return;
    }
    if (_wannaQuit) {
        NativeUtil::Quit();
        return;
    }
    if (SendBack(*_parts.PopupLayer) || SendBack(*_parts.GameLayer)) {
        return;
    }
    if (CurrentHomePage() != PageType::Library) {
        SwitchHomePage(PageType::Library);
        return;
    }
    MainBus::SendEvent(ComEventShowToast{Translate("toast/QuitAppConfirm")});
    WaitExitGame();
}

Task<> UILayerController::WaitExitGame() {
    _wannaQuit = true;
    co_await Delay(QuitWindowMilliseconds);
    _wannaQuit = false;
}

}  // namespace Velloran
