#pragma once

#include "catalogue/thumbnails/ThumbnailReference.h"
#include "engine/ui/RawImage.h"
#include "screens/shared/PopupController.h"

namespace Velloran {

/// Offers to continue, restart or delete the current picture. Its first callback continues the painting; the second
/// runs once the dialog has appeared.
class ContinueController : public PopupController {
public:
    struct Parts {
        Handle<RawImage> Thumb;
        Handle<Button> Continue;
        Handle<Button> Restart;
        Handle<Button> Delete;
        Handle<Button> Close;
    };

    ContinueController(PopupWindow popup, Parts parts)
        : PopupController(std::move(popup), {.CallbackAtEnd = true}), _parts(std::move(parts)) {}

    void Back() override { OnClickClose(); }

private:
    void OnCreate() override;
    void OnShown() override { Invoke(ShowCallback(1)); }
    void OnDestroy() override;

    Task<> ShowThumb();
    void OnClickContinue();
    void OnClickRestart();
    void OnClickDelete();
    void OnClickClose();

    /// Asked again on a confirmation, which can outlive this dialog; by then the current picture may be another.
    bool TakesChoices() const { return IsOpen() && !_deleting; }

    Parts _parts;
    ThumbnailReference _thumbnail;
    /// The dialog stays until the works are saved without the picture.
    bool _deleting = false;
};

void BuildContinueDialog(Node& root);

}  // namespace Velloran
