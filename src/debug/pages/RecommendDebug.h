#pragma once

#include "catalogue/recommend/RecommendManager.h"
#include "debug/pages/DebugPage.h"

namespace Velloran {

/// Shows and changes the state of the daily recommendation.
class RecommendDebug : public DebugPage {
private:
    void OnStart() override;
    void UpdateDisplay();
    void ChangeEachNum(int change);
    void OnButtonSwitchSoft();

    Handle<Text> _textToken;
    Handle<Text> _textSum;
    Handle<Text> _textUsed;
    Handle<Text> _textEachUse;
    Handle<Text> _textSort;
    /// As it is shown.
    DebugData _debugData;
};

}  // namespace Velloran
