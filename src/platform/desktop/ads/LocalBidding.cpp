/*
 * Answers bid requests with a made-up bid, or with a failure before Initialize or for an empty
 * slot. The decision is made at once on the caller's thread; only the answer is delivered later.
 */
#include "platform/desktop/ads/LocalBidding.h"

#include "engine/core/Log.h"
#include "platform/desktop/LocalAnswers.h"

namespace Velloran {

void LocalHeaderBidding::RequestBid(const BidRequest& request, std::function<void(BidAnswer)> onAnswer) {
    const BidAnswer answer = Decide(request);
    if (_logging) {
        Log::Info("Header bidding: {}", answer ? *answer : answer.Error());
    }
    AnswerLater(std::bind_front(std::move(onAnswer), answer));
}

BidAnswer LocalHeaderBidding::Decide(const BidRequest& request) {
    if (!_initialized || request.Slot.empty()) {
        return Failure{"no such slot"};
    }
    // A request for 320x50 is answered with "a bid for 320x50".
    return fmt::format("a bid for {}x{}", request.Size.x, request.Size.y);
}

}  // namespace Velloran
