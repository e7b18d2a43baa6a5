#pragma once

#include <algorithm>
#include <vector>

#include "painting/works/LevelData.h"

namespace Velloran {

/// The fills of one picture in the order they were made, the saved ones first. One per visit of the painting page,
/// which shares it with `ModelGaming`. It knows its picture, so that a late save cannot reach another. Main thread
/// only.
class OperationRecord {
public:
    OperationRecord(LevelDataPtr level, int areaCount)
        : _level(std::move(level)), _areaCount(areaCount), _history(_level->LevelSave.LevelPlaybackIndex) {}

    const LevelDataPtr& Level() const { return _level; }
    const std::vector<int>& CurrentHistory() const { return _history; }
    /// An area was filled during this visit.
    bool Dirty() const { return _dirty; }
    bool GameComplete() const { return std::ssize(_history) == _areaCount; }

    /// From 0 to 1. A started picture is past one percent, however many areas it has.
    float GameProgress() const {
        constexpr float leastProgress = 0.011f;
        return _history.empty() ? 0 : std::max(static_cast<float>(_history.size()) / _areaCount, leastProgress);
    }
    float Percent() const { return GameProgress() * 100; }

    void AddOperation(int areaIndex) {
        _dirty = true;
        _history.push_back(areaIndex);
    }

private:
    LevelDataPtr _level;
    int _areaCount;
    std::vector<int> _history;
    bool _dirty = false;
};

}  // namespace Velloran
