#pragma once

#include <map>
#include <string>

#include "content_service/AssetStore.h"
#include "content_service/Catalogue.h"

namespace Velloran::Content {

struct Request {
    std::string Path;
    /// The text after "?" as it was sent.
    std::string Query;
    /// Decoded.
    std::map<std::string, std::string> Parameters;
    /// Names are in lower case.
    std::map<std::string, std::string> Headers;
};

struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "text/plain";
};

/// What the service answers to each GET request, apart from how it travels. Safe on any thread.
class ContentApi {
public:
    ContentApi(const std::string& baseUrl, const ServiceOptions& options);

    Reply Answer(const Request& request) const;

    Content::Catalogue Catalogue;

private:
    Reply AnswerEndpoint(const Request& request) const;
    Reply AnswerFile(const std::string& path) const;
    Reply Resolve(const Request& request) const;
    bool IsSigned(const std::string& query) const;

    const ServiceOptions _options;
    const AssetStore _assets;
};

}  // namespace Velloran::Content
