#include "platform/desktop/analytics/LocalAnalytics.h"

#include "platform/desktop/LocalAnswers.h"
#include "platform/desktop/analytics/LocalAttribution.h"
#include "platform/desktop/analytics/LocalCrashReporter.h"
#include "platform/desktop/analytics/LocalGeneralAnalytics.h"
#include "platform/desktop/analytics/LocalOwnEventPlugin.h"
#include "platform/desktop/analytics/LocalProductAnalytics.h"
#include "platform/desktop/analytics/LocalPushMessaging.h"
#include "platform/desktop/analytics/LocalRemoteFlags.h"
#include "platform/desktop/analytics/LocalSocialNetwork.h"

namespace Velloran {

// Every interface is checked by itself, so replacing one service leaves the others local, and no
// local object is built for an interface already taken. The interface comes first in each pair,
// because it is the key under which callers look the service up.
void ProvideLocalAnalytics() {
    ProvideIfMissing<GeneralAnalytics, LocalGeneralAnalytics>();
    ProvideIfMissing<PushMessaging, LocalPushMessaging>();
    ProvideIfMissing<RemoteFlags, LocalRemoteFlags>();
    ProvideIfMissing<Attribution, LocalAttribution>();
    ProvideIfMissing<ProductAnalytics, LocalProductAnalytics>();
    ProvideIfMissing<SocialNetwork, LocalSocialNetwork>();
    ProvideIfMissing<CrashReporter, LocalCrashReporter>();
    ProvideIfMissing<OwnEventPlugin, LocalOwnEventPlugin>();
}

}  // namespace Velloran
