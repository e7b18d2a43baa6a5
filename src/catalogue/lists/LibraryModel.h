#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/BaseModel.h"
#include "catalogue/lists/LevelDataList.h"

namespace Velloran {

class ThumbnailItem;

/// The internal names of the two categories that the game treats specially.
constexpr std::string_view NewCategoryName = "New";
constexpr std::string_view ForYouCategoryName = "For You";

/// One banner of the library page.
struct BannerData {
    /// The service may send other numbers too.
    enum class ActionType { OpenUrl = 2, OpenCollection = 4, OpenDaily = 5, OpenLevel = 6, OpenCategory = 7 };

    ActionType Type{};
    std::string ActionParam;
    std::shared_ptr<ThumbnailItem> Thumbnail;
    /// Counted from 1.
    int Index = 0;

    void OnClick() const;
};

/// One category of the library page.
struct CategoryData {
    int id = 0;
    std::string Uuid;
    /// The internal name.
    std::string Name;
    /// The tab's label.
    std::string DisplayName;
    std::shared_ptr<Velloran::LevelDataList> LevelDataList;
};

/// What the library page shows, in its order; empty until the launch data has come. Owned by `MainBus`. Main thread
/// only.
class LibraryModel : public BaseModel {
public:
    /// The category that the page opens on while the For You days last.
    int CategoryDefaultIndex = 0;
    std::vector<Velloran::BannerData> BannerData;
    std::vector<Velloran::CategoryData> CategoryData;
};

}  // namespace Velloran
