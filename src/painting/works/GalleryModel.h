#pragma once

#include <string>
#include <vector>

#include "app/BaseModel.h"
#include "painting/works/LevelData.h"

namespace Velloran {

/// The player's works and the rules for filing them. A uuid is in at most one list, and a listed uuid has its picture.
/// Owned by `MainBus`; `GallerySystem` loads and saves it. Main thread only.
class GalleryModel : public BaseModel {
public:
    /// Adopts loaded works, leaving out list entries that break the rules above.
    void InitGalleryData(UserPlayedData works);
    const UserPlayedData& GetUserPlayedData() const { return _works; }
    const std::vector<std::string>& LevelInProgress() const { return _works.LevelInProgress; }
    const std::vector<std::string>& ListCompleted() const { return _works.LevelCompleted; }

    /// Files the picture by its progress: as in progress, as completed, or not at all. It keeps its place in a list
    /// that it is in already.
    void UpdateLevel(const LevelDataPtr& level);
    /// Registers a picture that is being opened, unless its uuid is known.
    void PreAddLevel(const LevelDataPtr& level);

    /// Null when the player has no such picture.
    LevelDataPtr GetLevelData(const std::string& uuid) const;
    /// A copy; empty when the player has no such picture.
    LevelSaveData GetLevelSaveData(const std::string& uuid) const;
    /// Null outside the list.
    LevelDataPtr GetGalleryInProgressByIndex(int index) const { return At(_works.LevelInProgress, index); }
    LevelDataPtr GetGalleryCompletedByIndex(int index) const { return At(_works.LevelCompleted, index); }
    std::vector<LevelDataPtr> GetAllRegisteredLevel() const;

private:
    LevelDataPtr At(const std::vector<std::string>& list, int index) const;

    UserPlayedData _works;
};

}  // namespace Velloran
