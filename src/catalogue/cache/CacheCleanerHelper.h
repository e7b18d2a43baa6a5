#pragma once

#include "app/Singleton.h"
#include "catalogue/cache/CacheCleanerManager.h"

namespace Velloran {

/// The one cache cleaner of the process: `CacheCleanerHelper::Instance().StartScan()`.
class CacheCleanerHelper : public CacheCleanerManager, public QSingleton<CacheCleanerHelper> {};

}  // namespace Velloran
