#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velloran {

/// The painting page's progress bar, with the mark of the treasure chest. Values are percentages. Main thread only.
class GamingProgressController : public Component {
public:
    struct Parts {
        Handle<Text> Percentage;
        Handle<Image> Bar;
        /// Anchored at the bar's left end.
        Handle<Node> GiftBox;
    };

    explicit GamingProgressController(Parts parts) : _parts(std::move(parts)) {}

    void SetValue(float value) {
        _parts.Percentage->SetText(std::to_string(static_cast<int>(value)) + "%");
        _parts.Bar->SetFillAmount(value / 100);
    }
    void SetGiftBoxPosition(float value) { _parts.GiftBox->SetAnchoredX(_parts.Bar->GetNode().Width() * value / 100); }
    void ShowGiftBox(bool show) { _parts.GiftBox->SetActive(show); }

private:
    Parts _parts;
};

}  // namespace Velloran
