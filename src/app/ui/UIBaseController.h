#pragma once

#include <vector>

#include "app/ui/CompBase.h"
#include "app/ui/PageType.h"

namespace Velloran {

/// Base of every page and dialog; it sits on the root of the page's template. `UILayerController` makes it, hidden, and
/// calls the operations below. Their tasks end when the panel has finished showing or hiding. Main thread only.
class UIBaseController : public CompBase {
public:
    PageType MyPageType = PageType::None;

    /// Each panel says what its callbacks mean. The base only activates the node.
    virtual Task<> Show(std::vector<Action> callbacks);
    /// The base only deactivates the node.
    virtual Task<> Hide(Action callback);
    /// For panels that know several ways to come and go, chosen by `type`.
    virtual Task<> ShowWithTransition(int type);
    virtual Task<> HideWithTransition(int type);
    /// The back key was pressed while this panel was on top.
    virtual void Back() {}

protected:
    void OnCreate() override { GetNode().SetActive(false); }

private:
    Task<> SetShown(bool shown);
};

/// A panel with timers, which end with it.
class CompUIBase : public UIBaseController {
protected:
    // Each replaces the timer whose id is in `timerId`, and leaves the new id there.
    void AddEveryTime(int seconds, Action handler, int& timerId);
    void AddEveryFrame(int frames, Action handler, int& timerId);
    /// Leaves -1 in `timerId`.
    void RemoveTime(int& timerId);

private:
    void ReplaceTimer(int& timerId, int newId);

    std::vector<int> _timers;
};

}  // namespace Velloran
