#pragma once

#include "app/Singleton.h"
#include "app/state/PreferenceKeys.h"

namespace Velloran {

/// Counts what becomes of banner requests, across runs, and reports the counts every so many requests. Main thread
/// only.
class RecordBanner : public QSingleton<RecordBanner> {
public:
    int GetBannerRequestNum() const { return Count(PreferenceKey::BannerRequestNum); }
    int GetBannerShowSuccessNum() const { return Count(PreferenceKey::BannerImpressionsNum); }
    int GetBannerLoadFailureNum() const { return Count(PreferenceKey::BannerLoadFailure); }
    int GetBannerShowFailureNum() const { return Count(PreferenceKey::BannerShowFailure); }

    void AddBannerShowSuccess() { Increase(PreferenceKey::BannerImpressionsNum); }
    void AddBannerLoadFail() { Increase(PreferenceKey::BannerLoadFailure); }
    void AddShowFailure() { Increase(PreferenceKey::BannerShowFailure); }
    /// After the request's outcome was counted, since it may report.
    void AddRequestNum();
    /// Reports what the last run left.
    void GameEnter();

private:
    static int Count(const char* key);
    static void Increase(const char* key);
    void CheckRequest();
    void SendServer();
};

}  // namespace Velloran
