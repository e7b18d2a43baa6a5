#pragma once

#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <vector>

#include "content_service/ContentApi.h"

namespace Velloran::Content {

/// A way for one answer to go wrong.
struct Fault {
    enum class Kind { Replace, CutOff, Stall };

    static Fault Status(int status) { return {Kind::Replace, {status, "Scripted failure"}}; }
    /// Succeeds with this body: garbage, or an answer of the test's own.
    static Fault Body(std::string body) { return {Kind::Replace, {200, std::move(body)}}; }
    /// Announces the whole answer, sends half of it and hangs up.
    static Fault CutOff() { return {Kind::CutOff}; }
    /// Holds the answer back until `Script::Release()`.
    static Fault Stall() { return {Kind::Stall}; }

    Kind What;
    Reply Replacement;
};

/// Lets a test make requests fail and see which arrived. Requests are picked by a piece of their path and query, such
/// as `Routes::Launch`, "/packages/" or "startFrom=48"; the empty text picks all. Owned by the service; safe on any
/// thread.
class Script {
public:
    static constexpr int Always = std::numeric_limits<int>::max();

    /// Applies the fault to the next `times` requests that hold `piece`. Of several that fit, the oldest applies.
    void Fail(std::string piece, Fault fault, int times = Always);
    /// Lets the stalled requests go on, and stalls no more.
    void Release();
    /// Releases, and forgets every fault.
    void Clear();
    /// How many requests are held back right now.
    int StalledCount() const;

    /// The requests received, oldest first; only the latest few thousand are kept.
    std::vector<Request> Requests(const std::string& piece = "") const;

    /// For the service: records a request, waits while it is stalled, and tells which fault applies to it.
    std::optional<Fault> Admit(const Request& request);

private:
    struct Rule {
        std::string Piece;
        Fault Effect;
        int Remaining;
    };

    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<Rule> _rules;
    std::deque<Request> _requests;
    int _releaseCount = 0;
    int _stalledCount = 0;
};

}  // namespace Velloran::Content
