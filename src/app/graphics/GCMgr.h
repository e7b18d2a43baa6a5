#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Gives memory that the game no longer uses back to the system.
class GCMgr : public QMonoSingleton<GCMgr> {
public:
    /// Asks for a collection within the next few seconds; several requests cost one.
    void GC() { _isGC = true; }
    /// Collects at once. A 3 GB phone also drops the idle render textures.
    void GCCollect();
    int CollectionCount() const { return _collectionCount; }

private:
    void OnUpdate() override;

    bool _isGC = false;
    int _collectionCount = 0;
};

}  // namespace Velloran
