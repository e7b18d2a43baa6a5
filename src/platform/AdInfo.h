#pragma once

#include <string>

namespace Velloran {

/// What the ad service says about one ad.
struct AdInfo {
    // TODO: add what else the ad wrapper reads.
    std::string NetworkName;
};

}  // namespace Velloran
