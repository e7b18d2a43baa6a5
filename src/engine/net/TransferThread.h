#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/net/CurlHandles.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

namespace Velloran {

/// A request, with all that the main thread knows about the way to its host.
struct TransferPlan {
    HttpRequest Request;
    Url::Origin Origin;
    /// From the DNS cache; empty to look the host up.
    std::vector<std::string> Addresses;
    bool UseSystemResolver = true;
    /// Unless 0, the connection goes to this port of this machine.
    int LocalPort = 0;
    /// Certificates in PEM form that are trusted beside the system's.
    std::string Authorities;
    /// Set once the request has gone out over a connection.
    std::shared_ptr<std::atomic<bool>> Connected = std::make_shared<std::atomic<bool>>(false);

    // Both are called on the transfer thread. With `OnBlock`, the body is handed over as it comes and not kept.
    std::function<void(HttpResponse)> OnBlock;
    std::function<void(HttpOutcome)> OnEnd;
};

/// The one thread on which all transfers run, sharing their connections. Owned by `HttpClient`, which calls it from
/// the main thread. Destroying it drops the transfers under way, without waiting for any peer.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();

    void Start(int id, TransferPlan plan);
    /// The transfer's `OnEnd` is not called, unless it has been already.
    void Cancel(int id);

private:
    class Transfer;

    /// Without a transfer, it asks to cancel.
    struct Order {
        int Id;
        std::unique_ptr<Transfer> ToStart;
    };

    void Submit(Order order);
    void Serve();
    void TakeOrders();
    void EndFinished();

    Curl::Multi _multi;
    std::map<int, std::unique_ptr<Transfer>> _running;
    std::mutex _mutex;
    std::vector<Order> _orders;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

}  // namespace Velloran
