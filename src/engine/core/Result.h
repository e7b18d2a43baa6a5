#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Velloran {

/// Why something did not work, in words for the log.
struct Failure {
    std::string Message;
};

/// A value, or the failure that took its place. Tests true when it holds the value.
template <class T>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : _outcome(std::move(value)) {}
    Result(Failure failure) : _outcome(std::move(failure)) {}

    explicit operator bool() const { return _outcome.index() == 0; }
    T& operator*() { return std::get<0>(_outcome); }
    const T& operator*() const { return std::get<0>(_outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    /// The failure's message; empty on success.
    std::string Error() const { return *this ? std::string() : std::get<1>(_outcome).Message; }

private:
    std::variant<T, Failure> _outcome;
};

/// The outcome of an operation without a value; `return {};` reports success.
using Status = Result<std::monostate>;

}  // namespace Velloran
