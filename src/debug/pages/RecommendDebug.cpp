/*
 * A page that shows a snapshot of the recommendation's state and changes it through
 * `RecommendHelper`, rereading the snapshot after each change to the number or the sort.
 */
#include "debug/pages/RecommendDebug.h"

#include "catalogue/recommend/RecommendHelper.h"

namespace Velloran {

void RecommendDebug::OnStart() {
    AddHeading("Recommendation");
    _textToken = AddFact("Token");
    _textSum = AddFact("Pictures");
    _textUsed = AddFact("Used");
    _textEachUse = AddFact("Per day");
    _textSort = AddFact("Sort");
    UpdateDisplay();
    AddClick("One more per day", [this] { ChangeEachNum(1); });
    AddClick("One less per day", [this] { ChangeEachNum(-1); });
    AddClick("Switch sort", [this] { OnButtonSwitchSoft(); });
    AddClick("Pick anew at next launch", [] { RecommendHelper::Instance().DebugUpdateToday(); });
    AddClick("Fetch the list at next launch", [] { RecommendHelper::Instance().DebugUpdateAll(); });
}

void RecommendDebug::UpdateDisplay() {
    _debugData = RecommendHelper::Instance().GetDebugData();
    _textToken->SetText(_debugData.Token);
    _textSum->SetText(std::to_string(_debugData.Sum));
    _textUsed->SetText(std::to_string(_debugData.Used));
    _textEachUse->SetText(std::to_string(_debugData.EachNum));
    _textSort->SetText(std::to_string(_debugData.Sort));
}

void RecommendDebug::ChangeEachNum(int change) {
    // Counts from the snapshot, so the refresh below is needed: from 5 a tap sends 6, and without
    // it the next tap would send 6 again.
    RecommendHelper::Instance().UpdateConfigNum(_debugData.EachNum + change);
    UpdateDisplay();
}

void RecommendDebug::OnButtonSwitchSoft() {
    // Switches between 0 and 1; a sort that is neither becomes 1.
    RecommendHelper::Instance().UpdateConfigSort(_debugData.Sort == 1 ? 0 : 1);
    UpdateDisplay();
}

}  // namespace Velloran
