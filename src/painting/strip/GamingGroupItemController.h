#pragma once

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "painting/works/LevelParts.h"

namespace Velloran {

/// One button of the colour strip: a group's number, colour and progress. Main thread only.
class GamingGroupItemController : public Component {
public:
    struct Parts {
        /// Rises when selected, and shrinks away.
        Handle<Node> Move;
        Handle<LayoutElement> Layout;
        Handle<CanvasGroup> Group;
        Handle<Button> Tap;
        Handle<Image> Swatch;
        Handle<Image> Progress;
        /// Shows behind the selected button.
        Handle<CanvasGroup> Halo;
        Handle<Text> Number;
        /// Keeps a white number legible on a pale paint.
        Handle<Text> NumberShadow;
    };

    explicit GamingGroupItemController(Parts parts) : _parts(std::move(parts)) {}

    void Init(std::shared_ptr<LevelGroupData> group, Action onClick);
    void SetSelect(bool isOn);
    /// Shrinks, while its neighbours close the gap, and destroys itself.
    void RemoveThis();
    bool IsRemoved() const { return _isRemove; }

    /// Dark on light colours and white on the others.
    static Color NumberColorOn(Color swatch);

private:
    void UpdateProgress();

    Parts _parts;
    std::shared_ptr<LevelGroupData> _group;
    bool _isRemove = false;
};

}  // namespace Velloran
