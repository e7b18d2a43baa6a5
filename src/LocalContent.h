#pragma once

#include "content_service/ContentService.h"
#include "engine/core/Deployment.h"
#include "engine/storage/FileSystem.h"

// The content service inside the game's own process, for a deployment that names none. Main thread only.

namespace Velloran {

/// Starts a service with the deployment's keys. It keeps the pictures that it has made in `folder`, which several
/// processes may share. Throws `std::runtime_error` when it cannot start.
std::unique_ptr<Content::ContentService> StartLocalContent(const Deployment& settings, const Path& folder);

/// Makes `service` the one that the game asks, and has the HTTP client reach and trust it. Before the game starts.
void UseLocalContent(const Content::ContentService& service);

}  // namespace Velloran
