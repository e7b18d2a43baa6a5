/*
 * Starts the content service within this process and points the game's HTTP client and deployment
 * settings at it. The service must be running first, because its port, base URL and certificate
 * file are what `UseLocalContent` passes on.
 */
#include "LocalContent.h"

#include "engine/net/HttpClient.h"

namespace Velloran {

std::unique_ptr<Content::ContentService> StartLocalContent(const Deployment& settings, const Path& folder) {
    return std::make_unique<Content::ContentService>(Content::ServiceOptions{.SignKey = settings.Text("sign_key"),
                                                                             .PackageKey = settings.Text("package_key"),
                                                                             .CacheFolder = folder,
                                                                             .StateFolder = folder});
}

void UseLocalContent(const Content::ContentService& service) {
    const auto authority = FileSystem::Instance().Read(service.CaFile());
    // Both layers of the result must hold a value before it is unpacked below. Throwing here
    // leaves the client and the settings untouched.
    if (!authority || !*authority) {
        throw std::runtime_error("cannot read " + service.CaFile().string());
    }
    HttpClient::Instance().MapHost(Content::LocalHostName, service.Port(), std::string(AsText(**authority)));

    // The test service too, or choosing it in the debug tools would leave the game with none.
    for (const char* key : {"content_url", "content_test_url"}) {
        // An address that the deployment already names is kept.
        if (Deployment& settings = Deployment::Instance(); settings.Text(key).empty()) {
            (void)settings.Override({{key, service.BaseUrl()}});
        }
    }
}

}  // namespace Velloran
