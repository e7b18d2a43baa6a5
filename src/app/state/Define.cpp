/*
 * Picks the content service address by a stored flag and derives the bare host name from it. The
 * flag is read anew at each call, so a change shows in the next address asked for.
 */
#include "app/state/Define.h"

#include "app/state/CacheMgr.h"
#include "app/util/UtilQuill.h"
#include "engine/core/Deployment.h"

namespace Velloran {

bool ModelSettings::GetDebugServer() const {
    return CacheMgr::Instance().GetBool(PreferenceKey::IsDebugServer);
}

void ModelSettings::SetIsDebugServer(int value) {
    CacheMgr::Instance().SetInt(PreferenceKey::IsDebugServer, value);
}

std::string Define::ServerHost() {
    const bool test = ModelSettings::Instance().GetDebugServer();
    const std::string address = Deployment::Instance().Text(test ? "content_test_url" : "content_url");
    // For an empty text or one of slashes alone the search gives `npos`, and adding 1 wraps to 0,
    // which yields an empty string.
    return address.substr(0, address.find_last_not_of('/') + 1);
}

std::string Define::ServerHostName() {
    const std::string host = UtilQuill::GetHost(ServerHost());
    // An IPv6 host has colons of its own, so it is cut at the closing bracket and not at the first
    // colon.
    if (host.starts_with('[')) {
        return host.substr(1, host.find(']') - 1);
    }
    return host.substr(0, host.find(':'));
}

}  // namespace Velloran
