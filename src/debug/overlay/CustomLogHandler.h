#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace Velloran {

/// Takes the log handler's place for as long as it lives. Every line goes on to the handler before it, and errors also
/// go to `onError`: on the main thread at the start of the next frame, since one may be logged on any thread or in the
/// middle of drawing. What `onError` itself logs or throws does not come back to it. Made and destroyed on the main
/// thread.
class CustomLogHandler {
public:
    using ErrorListener = std::function<void(const std::string& message)>;

    explicit CustomLogHandler(ErrorListener onError);
    CustomLogHandler(const CustomLogHandler&) = delete;
    ~CustomLogHandler();

private:
    struct Relay;

    LogHandler _defaultLogHandler = Log::Handler();
    std::shared_ptr<Relay> _relay;
};

}  // namespace Velloran
