#pragma once

#include <functional>
#include <string>

#include "catalogue/lists/LibraryModel.h"
#include "catalogue/thumbnails/ThumbnailReference.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "screens/shared/TabLook.h"

namespace Velloran {

/// The tab of one category. Owned by the library's tab strip. Main thread only.
class CategoryItemController : public Component {
public:
    static constexpr float WidthAddition = 40;
    static constexpr float FadeDuration = 0.3f;

    CategoryItemController(Handle<Button> button, TabLook look) : _button(std::move(button)), _look(std::move(look)) {}

    /// Also fits the tab's width to its name.
    void SetData(int index, std::string nameText, std::function<void(int)> onClick);
    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);

private:
    void OnCreate() override;
    void OnClick();

    Handle<Button> _button;
    TabLook _look;
    bool _selected = false;
    int _index = 0;
    std::function<void(int)> _onClick;
};

/// One banner. Owned by the library's banner strip. Main thread only.
class BannerItemController : public Component {
public:
    struct Parts {
        Handle<Button> Tap;
        Handle<RawImage> Picture;
        Handle<Node> Loading;
        Handle<Node> Failed;
    };

    explicit BannerItemController(Parts parts) : _parts(std::move(parts)) {}

    Task<> Show(BannerData data);
    const std::string& GetDataUrl() const { return _data.ActionParam; }
    int GetDataIndex() const { return _data.Index; }

private:
    void OnCreate() override { _parts.Tap->Clicked.Connect(this, &BannerItemController::OnClick); }
    void OnDestroy() override { _thumbnail.Reset(); }
    void OnClick();

    Parts _parts;
    BannerData _data;
    ThumbnailReference _thumbnail;
};

CategoryItemController& BuildCategoryItem(Node& root);
BannerItemController& BuildBannerItem(Node& root);

}  // namespace Velloran
