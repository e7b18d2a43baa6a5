/*
 * Ties each page type to the function that builds its node tree, so that a page can be made later
 * from its name alone. Registration runs no builder; it stores the functions in the shared
 * template table. Most builders come from the screens' own files, while three pages share one
 * plain panel from here.
 */
#include "app/MainScene.h"
#include "app/ui/UIBaseController.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Widgets.h"
#include "painting/page/GamingController.h"
#include "screens/daily/DailyController.h"
#include "screens/dialogs/ConfirmController.h"
#include "screens/dialogs/ContinueController.h"
#include "screens/gallery/GalleryController.h"
#include "screens/library/LibraryController.h"
#include "screens/loading/LoadingController.h"
#include "screens/rating/ScoreGuidanceController.h"
#include "screens/result/ResultController.h"
#include "screens/rewards/AnimationGetItemController.h"
#include "screens/rewards/TreasureChestController.h"
#include "screens/rewards/WatermarkController.h"
#include "screens/settings/SettingController.h"

namespace Velloran {
namespace {

// The page's text form is part of the lookup key, so whoever makes a page must compose the same
// "UI/" prefix and name.
void RegisterPage(PageType page, Template build) {
    Templates::Instance().Register("UI/" + ToString(page), std::move(build));
}

/// For the pages that nothing opens yet.
void BuildPlainPanel(Node& root) {
    // The panel still gets the base controller, so that it is a page with a controller like the
    // others and not a bare node.
    Widgets::Fill(root, Theme::Page);
    root.Add<UIBaseController>();
}

}  // namespace

void RegisterPageTemplates() {
    RegisterPage(PageType::Library, BuildLibraryPage);
    RegisterPage(PageType::Daily, BuildDailyPage);
    RegisterPage(PageType::Gallery, BuildGalleryPage);
    RegisterPage(PageType::Loading, BuildLoadingPage);
    RegisterPage(PageType::Game, BuildGamingPage);
    RegisterPage(PageType::Result, BuildResultPage);
    RegisterPage(PageType::Setting, BuildSettingPage);
    RegisterPage(PageType::ScoreGuidance, BuildScoreGuidance);
    RegisterPage(PageType::Continue, BuildContinueDialog);
    RegisterPage(PageType::RestartConfirm, BuildRestartConfirm);
    RegisterPage(PageType::DeleteConfirm, BuildDeleteConfirm);
    RegisterPage(PageType::TreasureChest, BuildTreasureChest);
    RegisterPage(PageType::Watermark, BuildWatermarkDialog);
    RegisterPage(PageType::AnimationGetItem, BuildItemReceivedPopup);
    // These three keys share one builder; giving a page its real content means replacing the
    // builder in its line, and the key stays the same.
    RegisterPage(PageType::Highlight, BuildPlainPanel);
    RegisterPage(PageType::LeaveConfirm, BuildPlainPanel);
    RegisterPage(PageType::Achievement, BuildPlainPanel);
}

}  // namespace Velloran
