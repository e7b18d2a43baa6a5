/*
 * Counts in the cache, not in fields, and sends the counts as one event. A new request can trigger
 * a report at the threshold, and entering the game flushes a smaller remainder.
 */
#include "services/ads/RecordBanner.h"

#include "app/state/CacheMgr.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr int RequestsPerReport = 20;

}  // namespace

int RecordBanner::Count(const char* key) {
    return CacheMgr::Instance().GetInt(key);
}

void RecordBanner::Increase(const char* key) {
    CacheMgr::Instance().SetInt(key, Count(key) + 1);
}

void RecordBanner::AddRequestNum() {
    Increase(PreferenceKey::BannerRequestNum);
    CheckRequest();
}

void RecordBanner::CheckRequest() {
    // With 19 stored, the next request makes 20, which is sent and zeroed, so the following one
    // counts from 1.
    if (GetBannerRequestNum() >= RequestsPerReport) {
        SendServer();
    }
}

void RecordBanner::GameEnter() {
    if (GetBannerRequestNum() > 0) {
        SendServer();
    }
}

void RecordBanner::SendServer() {
    EventTracker::RecordBanner(GetBannerRequestNum(), GetBannerShowSuccessNum(), GetBannerLoadFailureNum(),
                               GetBannerShowFailureNum());
    // Zeroed only after the event has read all four.
    for (const char* key : {PreferenceKey::BannerRequestNum, PreferenceKey::BannerImpressionsNum,
                            PreferenceKey::BannerLoadFailure, PreferenceKey::BannerShowFailure}) {
        CacheMgr::Instance().SetInt(key, 0);
    }
}

}  // namespace Velloran
