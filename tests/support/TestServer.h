#pragma once

#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

namespace Velloran {

/// A plain HTTP server on loopback, for answers that the content service never gives. It must outlive the engine, whose
/// open connections it would wait for.
class TestServer {
public:
    /// `handler` answers every GET, on one of the server's threads.
    explicit TestServer(httplib::Server::Handler handler) {
        _server.Get(".*", std::move(handler));
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~TestServer() {
        _server.stop();
        _listener.join();
    }

    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return "http://" + host + ":" + std::to_string(_port) + path;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _listener;
};

/// An address on this machine at which nobody listens.
constexpr auto RefusingUrl = "https://127.0.0.1:1";

}  // namespace Velloran
