/*
 * Keeps the scripted faults and a log of the requests received, both under one mutex. `Admit` logs
 * a request, takes the oldest matching rule with uses left and, for a stall, blocks the calling
 * thread until `Release` changes the release count.
 */
#include "content_service/Script.h"

#include <algorithm>

namespace Velloran::Content {
namespace {

constexpr size_t MostRequestsKept = 4000;

bool Holds(const Request& request, const std::string& piece) {
    return (request.Path + "?" + request.Query).find(piece) != std::string::npos;
}

}  // namespace

void Script::Fail(std::string piece, Fault fault, int times) {
    const std::lock_guard lock(_mutex);
    _rules.push_back({std::move(piece), std::move(fault), times});
}

void Script::Release() {
    const std::lock_guard lock(_mutex);
    std::erase_if(_rules, [](const Rule& rule) { return rule.Effect.What == Fault::Kind::Stall; });
    // Each waiter compares this with the count it saw when it stalled, so a later stall waits for
    // the next release.
    ++_releaseCount;
    // Reset here and not by the waiters, which may wake much later.
    _stalledCount = 0;
    _released.notify_all();
}

void Script::Clear() {
    // `Release` locks the same mutex, which is not recursive, so it must run before the lock
    // below.
    Release();
    const std::lock_guard lock(_mutex);
    _rules.clear();
}

int Script::StalledCount() const {
    const std::lock_guard lock(_mutex);
    return _stalledCount;
}

std::vector<Request> Script::Requests(const std::string& piece) const {
    const std::lock_guard lock(_mutex);
    std::vector<Request> requests;
    std::ranges::copy_if(_requests, std::back_inserter(requests), [&](const Request& r) { return Holds(r, piece); });
    return requests;
}

std::optional<Fault> Script::Admit(const Request& request) {
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    if (_requests.size() > MostRequestsKept) {
        _requests.pop_front();
    }
    const auto rule =
        std::ranges::find_if(_rules, [&](const Rule& r) { return r.Remaining > 0 && Holds(request, r.Piece); });
    if (rule == _rules.end()) {
        return std::nullopt;
    }
    // A used-up rule stays in the list at 0 and is passed over from then on.
    --rule->Remaining;
    // Copied because the wait gives up the lock, and `Release` then erases the rule that the
    // iterator points to.
    const Fault fault = rule->Effect;
    if (fault.What == Fault::Kind::Stall) {
        ++_stalledCount;
        _released.wait(lock, [this, before = _releaseCount] { return _releaseCount != before; });
    }
    return fault;
}

}  // namespace Velloran::Content
