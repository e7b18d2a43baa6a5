#pragma once

#include <string>

#include "app/Singleton.h"

namespace Velloran {

/// The gate through which every ad is asked for.
class ModelAD : public QSingleton<ModelAD> {
public:
    // TODO: decide, and show the ad.
    Task<bool> ShowInterstitial(std::string /*from*/) { co_return false; }
};

}  // namespace Velloran
