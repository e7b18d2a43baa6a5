#pragma once

#include "debug/pages/DebugPage.h"

namespace Velloran {

/// Shows the cache cleaner's limits and what the cache holds, and runs the cleaner by hand.
class CacheCleanerDebug : public DebugPage {
private:
    void OnStart() override;
    Task<> OnButtonScan();
    Task<> OnButtonClean();
    void OnButtonSetLow();
    void UpdateConfig();
    void UpdateUsage();
    void ResetUsage();

    Handle<Text> _textDiskSpace;
    Handle<Text> _textCleanToday;
    Handle<Text> _textThumbMax;
    Handle<Text> _textLevelMax;
    Handle<Text> _textThumbUsage;
    Handle<Text> _textLevelUsage;
};

}  // namespace Velloran
