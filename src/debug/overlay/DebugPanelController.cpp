/*
 * Fills and switches the developer's panels. On creation the controller registers itself, hides
 * the panels, restores the two readouts from stored flags and subscribes to the event journal and
 * the log. From then on events and errors arrive through the `Add...` methods, which share one
 * helper that adds a row and trims the log. The switches flip a panel's active state, while the
 * frame update refreshes the statistics in debug mode.
 */
#include "debug/overlay/DebugPanelController.h"

#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "catalogue/lists/ModelForYou.h"
#include "engine/core/Time.h"
#include "screens/toast/ToastController.h"
#include "services/ads/RecordBanner.h"
#include "services/analytics/EventTrackSystem.h"

namespace Velloran {
namespace {

constexpr std::size_t EventRowsKept = 20;
constexpr std::size_t AttributionRowsKept = 19;
constexpr std::size_t ErrorRowsKept = 10;
constexpr float TitleHeight = 25;
constexpr float LineHeight = 20;
constexpr int StatsPeriodFrames = 100;

void AddRow(Node& content, std::size_t kept, const std::string& title, const std::string& text, int lines) {
    Node& row = content.AddChild("Row");
    BuildDebugLogRow(row).SetText(fmt::format("<size=20><b>{}</b></size>\n{}", title, text));
    // The height comes from the caller's line count and not from the text: one line gives 1 * 20 +
    // 25 = 45. The row's mask cuts off what needs more.
    row.SetHeight(static_cast<float>(lines) * LineHeight + TitleHeight);
    // One removal per added row is enough, as rows come in one at a time: with 10 kept, the
    // eleventh pushes out the first child, which is the oldest.
    if (content.Children().size() > kept) {
        content.Children().front()->Destroy();
    }
}

/// Gives whether the panel shows now, and stores that under `key`.
bool SwitchPanel(Node& panel, const char* key) {
    panel.SetActive(!panel.ActiveSelf());
    CacheMgr::Instance().SetBool(key, panel.ActiveSelf());
    return panel.ActiveSelf();
}

}  // namespace

DebugPanelController& DebugPanelController::Instance() {
    // Usable only after `OnCreate` has stored the handle and while the controller lives, as the
    // locked handle is dereferenced unchecked.
    return *Registry::Get<WeakHandle<DebugPanelController>>().Lock();
}

void DebugPanelController::OnCreate() {
    Registry::Get<WeakHandle<DebugPanelController>>() = *this;
    // Must come before the two readouts are restored, or it would hide them again.
    for (const Handle<Node>& panel : GetNode().Children()) {
        panel->SetActive(false);
    }
    _parts.PanelFps->SetActive(CacheMgr::Instance().GetBool(PreferenceKey::DebugFpsShow));
    _parts.PanelRam->SetActive(CacheMgr::Instance().GetBool(PreferenceKey::DebugRamShow));
    for (const Handle<Button>& button : _parts.ErrorSwitches) {
        button->Clicked.Connect(this, &DebugPanelController::SwitchQuillErrorShow);
    }
    EventJournal::Instance().DebugRow.Connect(this, &DebugPanelController::AddDebugText);
    EventJournal::Instance().AddAFText.Connect(this, &DebugPanelController::AddAFText);
    // The listener captures `this`, so `OnDestroy` has to reset the handler, which also empties
    // the listener for errors still queued.
    _logHandler.emplace([this](const std::string& message) { AddErrorText("Quill-ErrorLog", message, 1); });
}

void DebugPanelController::OnUpdate() {
    // At 60 frames a second this is about every 1.7 seconds.
    if (Time::FrameCount() % StatsPeriodFrames == 0 && AppModel::DebugMode()) {
        UpdateRight();
    }
}

void DebugPanelController::UpdateRight() {
    const RecordBanner& banner = RecordBanner::Instance();
    _parts.RightText->SetText(fmt::format(
        "GetBannerRequstNum:{}\nGetBannerShowSuccessNum:{}\nGetBannerLoadFailureNum:{}\nGetBannerShowFailureNum:{}\n"
        "foryou:{}",
        banner.GetBannerRequestNum(), banner.GetBannerShowSuccessNum(), banner.GetBannerLoadFailureNum(),
        banner.GetBannerShowFailureNum(), ModelForYou::Instance().GetForYouDailyUpdateQuantity()));
}

void DebugPanelController::AddDebugText(const std::string& title, const std::string& text, int lines) {
    AddRow(*_parts.TrackEvent.Content, EventRowsKept, title, text, lines);
}

void DebugPanelController::AddAFText(const std::string& title, const std::string& text, int lines) {
    AddRow(*_parts.TrackEventAF.Content, AttributionRowsKept, title, text, lines);
}

void DebugPanelController::AddErrorText(const std::string& title, const std::string& text, int lines) {
    AddRow(*_parts.QuillError.Content, ErrorRowsKept, title, text, lines);
}

void DebugPanelController::SwitchTrackEventShow() {
    // The statistics column follows the events panel, taking the state that the panel has just
    // been switched to.
    _parts.PanelRightLog->SetActive(SwitchPanel(*_parts.TrackEvent.Panel, PreferenceKey::DebugTrackEventShow));
}

void DebugPanelController::SwitchTrackEventAFShow() {
    Node& panel = *_parts.TrackEventAF.Panel;
    // Flips without storing the state, unlike the other switches.
    panel.SetActive(!panel.ActiveSelf());
}

void DebugPanelController::SwitchQuillErrorShow() {
    const bool shows = SwitchPanel(*_parts.QuillError.Panel, PreferenceKey::DebugErrorShow);
    ShowToast(fmt::format("Error tracker is: {}", shows ? "On" : "Off"));
}

void DebugPanelController::SwitchFPSShow() {
    SwitchPanel(*_parts.PanelFps, PreferenceKey::DebugFpsShow);
}

void DebugPanelController::SwitchRamShow() {
    SwitchPanel(*_parts.PanelRam, PreferenceKey::DebugRamShow);
}

}  // namespace Velloran
