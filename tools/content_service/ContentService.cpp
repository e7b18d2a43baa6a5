#include "content_service/ContentService.h"

#include <algorithm>

#include <fmt/format.h>
#include <httplib.h>

#include "content_service/Certificate.h"
#include "content_service/Files.h"

namespace Velloran::Content {
namespace {

constexpr size_t WorkerCount = 24;  // more than the game ever asks at once, since a stalled request holds one

Request Read(const httplib::Request& received) {
    const size_t mark = received.target.find('?');
    Request request{received.path,
                    mark == std::string::npos ? "" : received.target.substr(mark + 1),
                    {received.params.begin(), received.params.end()}};
    for (const auto& [name, value] : received.headers) {
        std::string lowerCase = name;
        std::ranges::transform(name, lowerCase.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.Headers[lowerCase] = value;
    }
    return request;
}

/// Narrows a reply to one byte range, in which -1 stands for an open end.
void ApplyRange(httplib::Range range, Reply& reply, httplib::Response& response) {
    const ssize_t size = std::ssize(reply.Body);
    const bool isSuffix = range.first < 0;
    const ssize_t first = isSuffix ? size - std::clamp<ssize_t>(range.second, 0, size) : range.first;
    const ssize_t last = isSuffix || range.second < 0 ? size - 1 : std::min(range.second, size - 1);
    if (first > last) {
        response.set_header("Content-Range", fmt::format("bytes */{}", size));
        reply = {416};
        return;
    }
    response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, last, size));
    reply = {206, reply.Body.substr(first, last - first + 1), reply.ContentType};
}

}  // namespace

ContentService::ContentService(const ServiceOptions& options) {
    std::optional<Certificate> certificate;
    if (options.UseTls) {
        certificate.emplace(options.HostName, options.Address);
        _server = std::make_unique<httplib::SSLServer>(certificate->Public(), certificate->Key());
    } else {
        _server = std::make_unique<httplib::Server>();
    }
    Bind(options);
    if (certificate) {
        const auto folder = options.StateFolder.empty() ? std::filesystem::temp_directory_path() : options.StateFolder;
        _caFile = folder / fmt::format("tintworks-content-{}-{}.pem", getpid(), _port);
        WriteFile(_caFile, certificate->Pem());
    }
    _api.emplace(_baseUrl, options);

    _server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    _server->set_keep_alive_max_count(1);  // an idle connection would hold a worker, and delay stopping by seconds
    _server->set_tcp_nodelay(true);
    _server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    _listener = std::thread([this] {
        _server->listen_after_bind();
        _stopped = true;
    });
}

ContentService::~ContentService() {
    _stopping = true;
    _script.Clear();
    // A server ignores `stop` until it runs.
    while (!_server->is_running() && !_stopped) {
        std::this_thread::yield();
    }
    _server->stop();
    _listener.join();
    std::error_code ignored;
    std::filesystem::remove(_caFile, ignored);
}

void ContentService::Bind(const ServiceOptions& options) {
    // In place of the library's options, which would let two services share a port unnoticed.
    socket_t listening = INVALID_SOCKET;
    _server->set_socket_options([&listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = socket;
    });
    if (options.Port == 0) {
        _port = _server->bind_to_any_port(options.Address);
    } else if (_server->bind_to_port(options.Address, options.Port)) {
        _port = options.Port;
    }
    _server->set_socket_options(nullptr);
    // The library's queue of five connections overflows when a screenful of thumbnails is asked for at once.
    if (_port <= 0 || listen(listening, SOMAXCONN) != 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.Address, options.Port));
    }

    const std::string real = fmt::format("{}:{}", options.Address, _port);
    _baseUrl = (options.UseTls ? "https://" : "http://") + (options.HostName.empty() ? real : options.HostName);
    if (!options.HostName.empty()) {
        _connectTo = fmt::format("{}:{}:{}", options.HostName, options.UseTls ? 443 : 80, real);
    }
}

void ContentService::Serve(const httplib::Request& received, httplib::Response& response) {
    // Taken from the library, which would also cut up error texts and does not clamp a range to the content.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(received).ranges, {});
    const Request request = Read(received);
    // The library's Brotli takes a tenth of a second for a list of pictures; its gzip takes next to nothing.
    httplib::Headers& headers = const_cast<httplib::Request&>(received).headers;
    const bool acceptsGzip = received.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
    headers.erase("Accept-Encoding");
    headers.emplace("Accept-Encoding", acceptsGzip ? "gzip" : "identity");
    const std::optional<Fault> fault = _script.Admit(request);

    Reply reply;
    if (_stopping) {
        reply = {503, "Stopping"};
    } else if (received.method != "GET" && received.method != "HEAD") {
        reply = {405, "Only GET is served"};
    } else {
        reply = fault && fault->What == Fault::Kind::Replace ? fault->Replacement : _api->Answer(request);
    }
    if (reply.Status == 200 && ranges.size() == 1) {
        ApplyRange(ranges.front(), reply, response);
    }

    response.status = reply.Status;
    response.set_header("Accept-Ranges", "bytes");
    if (fault && fault->What == Fault::Kind::CutOff && !reply.Body.empty()) {
        response.set_content_provider(reply.Body.size(), reply.ContentType,
                                      [body = reply.Body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    } else {
        response.set_content(reply.Body, reply.ContentType);
    }
}

}  // namespace Velloran::Content
