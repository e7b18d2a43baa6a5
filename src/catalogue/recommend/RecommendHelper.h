#pragma once

#include "app/Singleton.h"
#include "catalogue/recommend/RecommendManager.h"

namespace Velloran {

/// The one daily recommendation of the process: `RecommendHelper::Instance().UpdateConfigNum(3)`.
class RecommendHelper : public RecommendManager, public QSingleton<RecommendHelper> {};

}  // namespace Velloran
