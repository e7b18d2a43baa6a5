#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Result.h"
#include "painting/works/LevelParts.h"

namespace Velloran {

/// By area index.
using LevelAreaMap = std::map<int, LevelAreaData>;

/// A picture's areas and colour groups, which point at each other. Every area is in exactly one group.
struct LevelLayout {
    LevelLayout() = default;
    LevelLayout(const LevelLayout&) = delete;
    LevelLayout& operator=(const LevelLayout&) = delete;

    LevelAreaMap Areas;
    /// Group n is at position n - 1.
    std::vector<LevelGroupData> Groups;

    /// Marks an area as filled and counts it in its group. False for one that is unknown or filled already.
    bool Fill(int areaIndex);
    void ClearFills();
};

/// Reads a picture's meta file, "detail.json". Fails when it breaks the grammar or the rules above, or has no areas.
/// Safe on any thread.
Result<std::shared_ptr<LevelLayout>> ParseMeta(ByteView file);

}  // namespace Velloran
