#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Registry.h"
#include "engine/net/Http.h"

namespace Velloran {

class TransferThread;

/// A request that was sent. Dropping it does not end the transfer.
struct HttpTransfer {
    int Id = 0;
    /// Completes on the main thread, never inside the call that sent the request.
    Task<HttpOutcome> Outcome;

    /// Ends the transfer at once as `Aborted`, unless it has ended.
    void Abort() const;
};

/// Sends GET requests, any number at once, over reused connections. Certificates are always verified, against the
/// system's authorities and those in the deployment's `ca_file`. Lives in the registry. Main thread only.
class HttpClient {
public:
    /// Receives the response's head, with the next part of the body in `Body`.
    using BlockHandler = std::function<void(const HttpResponse&)>;

    static HttpClient& Instance() { return Registry::Get<HttpClient>(); }
    HttpClient();
    ~HttpClient();

    /// With `onBlock`, the body goes there as it arrives, and not into the outcome.
    HttpTransfer Send(HttpRequest request, BlockHandler onBlock = {});

    /// Leads connections for `host` to a port of this machine, and trusts `authority` (PEM) for that host.
    void MapHost(const std::string& host, int localPort, std::string authority);

private:
    friend HttpTransfer;

    struct LocalHost {
        int Port = 0;
        std::string Authority;
    };

    struct Pending {
        TaskSource<HttpOutcome> Outcome;
        BlockHandler OnBlock;
        std::string Host;
        std::vector<std::string> Addresses;
        std::shared_ptr<std::atomic<bool>> Connected;
    };

    Task<> EnforceTimeout(int id, double seconds);
    void Interrupt(int id, HttpState state);
    void Deliver(int id, const HttpResponse& block);
    void End(int id, HttpOutcome outcome);

    std::string _authorities;
    std::map<std::string, LocalHost> _localHosts;
    std::map<int, Pending> _pending;
    int _lastId = 0;
    /// Null once the program is shutting down.
    std::unique_ptr<TransferThread> _thread;
};

}  // namespace Velloran
