#pragma once

#include <string>

namespace Velloran {

/// What the ad service says about one ad.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitId;
    /// The service's name for the kind of ad.
    std::string Format;
    /// What one impression earns, in US dollars.
    double Revenue = 0;
};

}  // namespace Velloran
