#pragma once

#include <memory>

#include <curl/curl.h>

/// Owners of libcurl's handles. Nothing outside this folder uses them.
namespace Velloran::Curl {

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

using Easy = std::unique_ptr<CURL, Deleter<curl_easy_cleanup>>;
using Multi = std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>>;
using List = std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>>;
using ParsedUrl = std::unique_ptr<CURLU, Deleter<curl_url_cleanup>>;
using Text = std::unique_ptr<char, Deleter<curl_free>>;

}  // namespace Velloran::Curl
