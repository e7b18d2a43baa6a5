/*
 * A page that shows the cache cleaner's settings and usage and runs it from buttons. `OnStart`
 * adds the facts first, since the update methods write through the handles it stores. Settings are
 * reread at the start and after they are lowered, usage after each scan or clean.
 */
#include "debug/pages/CacheCleanerDebug.h"

#include "app/device/NativeUtil.h"
#include "catalogue/cache/CacheCleanerHelper.h"
#include "debug/DebugText.h"

namespace Velloran {

void CacheCleanerDebug::OnStart() {
    AddHeading("Cache cleaner");
    _textDiskSpace = AddFact("Storage");
    _textCleanToday = AddFact("Cleans today's files");
    _textThumbMax = AddFact("Thumbnail limit");
    _textLevelMax = AddFact("Picture limit");
    _textThumbUsage = AddFact("Thumbnail usage");
    _textLevelUsage = AddFact("Picture usage");
    AddClick("Scan", [this] { OnButtonScan(); });
    AddClick("Clean", [this] { OnButtonClean(); });
    AddClick("Set low limits", [this] { OnButtonSetLow(); });
    UpdateConfig();
    // Not awaited, so the page is complete at once and the usage follows when the scan ends.
    OnButtonScan();
}

Task<> CacheCleanerDebug::OnButtonScan() {
    // Dots replace the old figures, so that they are not taken for the result of the scan under
    // way.
    ResetUsage();
    co_await CacheCleanerHelper::Instance().DebugScan({});
    UpdateUsage();
}

Task<> CacheCleanerDebug::OnButtonClean() {
    co_await CacheCleanerHelper::Instance().DebugClean({});
    UpdateUsage();
}

void CacheCleanerDebug::OnButtonSetLow() {
    CacheCleanerHelper::Instance().DebugSetLow();
    UpdateConfig();
}

void CacheCleanerDebug::UpdateConfig() {
    // When the helper has no configuration, the values of a default `CleanConfig` are shown.
    const CleanConfig config = CacheCleanerHelper::Instance().GetConfig().value_or(CleanConfig());
    _textDiskSpace->SetText(fmt::format("{:.2f}GB", NativeUtil::GetDiskSpace()));
    _textCleanToday->SetText(config.CleanToday ? "Yse" : "No");
    _textThumbMax->SetText(MegabytesText(static_cast<float>(config.ThumbLimit)));
    _textLevelMax->SetText(MegabytesText(static_cast<float>(config.LevelLimit)));
}

void CacheCleanerDebug::UpdateUsage() {
    _textThumbUsage->SetText(MegabytesText(CacheCleanerHelper::Instance().GetThumbUsage()));
    _textLevelUsage->SetText(MegabytesText(CacheCleanerHelper::Instance().GetLevelUsage()));
}

void CacheCleanerDebug::ResetUsage() {
    _textThumbUsage->SetText("...");
    _textLevelUsage->SetText("...");
}

}  // namespace Velloran
