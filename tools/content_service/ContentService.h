#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "content_service/ContentApi.h"
#include "content_service/Routes.h"
#include "content_service/Script.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Velloran::Content {

/// The content service over HTTP or HTTPS. It listens, on threads of its own, from construction to destruction.
class ContentService {
public:
    /// Throws `std::runtime_error` when it cannot listen or cannot write its certificate.
    explicit ContentService(const ServiceOptions& options);
    ~ContentService();

    /// With the default options "https://content.localhost", in every run. It ends without a slash.
    const std::string& BaseUrl() const { return _baseUrl; }
    /// The entry for curl's connect-to option that leads from `BaseUrl()` to the real port, such as
    /// "content.localhost:443:127.0.0.1:40123"; empty when `BaseUrl()` holds the real port.
    const std::string& ConnectTo() const { return _connectTo; }
    /// The certificate that clients must trust; empty without TLS.
    const std::filesystem::path& CaFile() const { return _caFile; }
    int Port() const { return _port; }

    Content::Catalogue& Catalogue() { return _api->Catalogue; }
    Content::Script& Script() { return _script; }

private:
    void Bind(const ServiceOptions& options);
    void Serve(const httplib::Request& received, httplib::Response& response);

    std::unique_ptr<httplib::Server> _server;
    std::optional<ContentApi> _api;
    Content::Script _script;
    std::string _baseUrl;
    std::string _connectTo;
    std::filesystem::path _caFile;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    std::atomic<bool> _stopped = false;
    std::thread _listener;
};

}  // namespace Velloran::Content
