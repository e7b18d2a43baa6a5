#pragma once

#include "engine/async/Task.h"
#include "engine/core/Result.h"
#include "engine/net/Http.h"

namespace Velloran::WebRequest {

/// A GET in one step, on a connection of its own and through the device's resolver, so that it may get through where
/// `HttpClient`'s connections and DNS cache did not. Gives the body of a successful response. A failure's message is
/// the error text, followed by a line break and the body when the server sent one that is not blank. Main thread only.
Task<Result<Bytes>> Get(HttpRequest request);

}  // namespace Velloran::WebRequest
