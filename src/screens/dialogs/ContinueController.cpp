/*
 * Carries out the dialog's choices and reports each one. Every click handler first asks
 * TakesChoices, so a dialog that is closing or deleting ignores further taps. Continue and close
 * act at once, whereas restart and delete open a confirmation and hand it an action; that action
 * calls the gaming system, and this dialog hides in the callback it passes along.
 */
#include "screens/dialogs/ContinueController.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/ui/UIEvents.h"
#include "painting/GamingModel.h"
#include "painting/GamingSystem.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

void Report(const std::string& action) {
    EventTracker::ContinuePageAction(action, MainBus::Get<AppModel>().CurrentPageType);
}

}  // namespace

void ContinueController::OnCreate() {
    PopupController::OnCreate();
    _parts.Continue->Clicked.Connect(this, &ContinueController::OnClickContinue);
    _parts.Restart->Clicked.Connect(this, &ContinueController::OnClickRestart);
    _parts.Delete->Clicked.Connect(this, &ContinueController::OnClickDelete);
    _parts.Close->Clicked.Connect(this, &ContinueController::OnClickClose);
    ShowThumb();
    Report("show");
}

void ContinueController::OnDestroy() {
    PopupController::OnDestroy();
    _thumbnail.Release();
}

Task<> ContinueController::ShowThumb() {
    // The reference is kept in a member rather than a local, so that OnDestroy can release it
    // after this coroutine has ended.
    _thumbnail = ThumbnailReference(MainBus::Get<GamingModel>().CurrentLevelData->Thumbnail());
    _parts.Thumb->SetTexture(co_await _thumbnail.Load());
}

void ContinueController::OnClickContinue() {
    if (TakesChoices()) {
        Invoke(ShowCallback(0));
        Hide(nullptr);
        Report("continue");
    }
}

void ContinueController::OnClickRestart() {
    if (TakesChoices()) {
        const Action restart = [dialog = Handle(*this)] {
            if (dialog->TakesChoices()) {
                MainBus::Get<GamingSystem>().RestartLevel([dialog] { dialog->Hide(nullptr); });
            }
        };
        MainBus::SendEvent(ComEventShowUI{PageType::RestartConfirm, {restart}});
        Report("restart");
    }
}

void ContinueController::OnClickDelete() {
    if (TakesChoices()) {
        const Action erase = [dialog = Handle(*this)] {
            if (dialog->TakesChoices()) {
                // Set before the deletion begins: the dialog stays open until the callback, and
                // without the mark its buttons would go on taking taps.
                dialog->_deleting = true;
                MainBus::Get<GamingSystem>().DeleteLevel([dialog] { dialog->Hide(nullptr); });
            }
        };
        MainBus::SendEvent(ComEventShowUI{PageType::DeleteConfirm, {erase}});
        Report("delete");
    }
}

void ContinueController::OnClickClose() {
    if (TakesChoices()) {
        // The mark is set at once, while the level's memory is cleared only in the callback given
        // to Hide.
        MainBus::Get<GamingModel>().DataCleaning = true;
        Hide([] { MainBus::Get<GamingSystem>().ClearLevelMemory(true); });
        Report("close");
    }
}

}  // namespace Velloran
