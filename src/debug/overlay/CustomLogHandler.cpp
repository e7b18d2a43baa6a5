/*
 * Wraps the current log handler and posts errors to the main thread; the posted tasks share the
 * `Relay`, so one that runs after the destructor finds `OnError` empty and does nothing.
 */
#include "debug/overlay/CustomLogHandler.h"

#include "engine/async/MainThread.h"

namespace Velloran {

/// Shared with the errors that are on their way. Main thread only.
struct CustomLogHandler::Relay {
    void Deliver(const std::string& message) {
        if (OnError) {
            Delivering = true;
            Log::Guard([&] { OnError(message); });
            Delivering = false;
        }
    }

    ErrorListener OnError;
    bool Delivering = false;
};

CustomLogHandler::CustomLogHandler(ErrorListener onError) : _relay(std::make_shared<Relay>(std::move(onError))) {
    Log::SetHandler([forward = _defaultLogHandler, relay = _relay](LogLevel level, std::string_view message) {
        forward(level, message);
        // `Delivering` is read only on the main thread, so it needs no lock, and errors from other
        // threads still pass during a delivery.
        if (level == LogLevel::Error && !(MainThread::IsCurrent() && relay->Delivering)) {
            MainThread::Post([relay, message = std::string(message)] { relay->Deliver(message); });
        }
    });
}

CustomLogHandler::~CustomLogHandler() {
    _relay->OnError = nullptr;
    Log::SetHandler(_defaultLogHandler);
}

}  // namespace Velloran
