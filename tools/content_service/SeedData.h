#pragma once

#include "content_service/ServiceOptions.h"

namespace Velloran::Content {

/// Writes what the game ships for its first run into `folder`: the launch answer, the first page of every list, and
/// the images of the banners and of "For You". Its addresses are those of a service with the default host name.
void WriteSeedData(const ServiceOptions& options, const std::filesystem::path& folder);

}  // namespace Velloran::Content
