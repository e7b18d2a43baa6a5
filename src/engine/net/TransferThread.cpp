/*
 * Runs HTTP transfers on one background thread around a libcurl multi handle. The calling thread
 * configures a transfer, puts it into a queue under a mutex and wakes the loop; the loop takes the
 * orders, drives libcurl and reports each finished transfer through its plan's callbacks. Once
 * queued, a transfer is touched by the transfer thread alone for as long as the loop runs. Orders
 * are carried out in the order they were submitted, so a cancel finds the start that came before
 * it.
 */
#include "engine/net/TransferThread.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <openssl/x509.h>

namespace Velloran {
namespace {

constexpr const char* AllowedProtocols = "http,https";
// Eight redirects are followed; a ninth ends the transfer with an error.
constexpr long MostRedirects = 8;
/// libcurl wakes the thread sooner whenever there is something to do.
constexpr int LongestSleepMilliseconds = 60'000;

// The list lets go of its head first, because curl_slist_append returns that same head unless the
// list was empty. Resetting without the release would free the list just stored.
void Append(Curl::List& list, const std::string& line) {
    list.reset(curl_slist_append(list.release(), line.c_str()));
}

Curl::Multi MakeMulti() {
    // Never undone: a lookup that was abandoned may still be running inside libcurl as the program ends.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // If the global setup failed, the handle stays null, so both kinds of failure end in the
    // exception below.
    Curl::Multi multi(initialised == CURLE_OK ? curl_multi_init() : nullptr);
    if (!multi) {
        throw std::runtime_error("libcurl cannot start");
    }
    return multi;
}

}  // namespace

/// One libcurl transfer, and the response as far as it has come.
class TransferThread::Transfer {
public:
    // libcurl is given pointers into this object, so it must stay at one address. Being held by a
    // `unique_ptr`, it can pass from the queue to the map without moving.
    explicit Transfer(TransferPlan plan) : _plan(std::move(plan)) {
        DescribeRequest();
        DescribeRoute();
        DescribeTrust();
        Set(CURLOPT_NOSIGNAL, 1L);
        // Dropping a transfer must not wait for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_PREREQFUNCTION, &OnConnected);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
    }

    // A handle has to leave the multi handle before it is freed. `_multi` is null for a transfer
    // that was still queued when the thread stopped.
    ~Transfer() {
        if (_multi) {
            curl_multi_remove_handle(_multi, Handle());
        }
    }

    CURL* Handle() const { return _easy.get(); }

    void Join(CURLM* multi) {
        _multi = multi;
        curl_multi_add_handle(multi, Handle());
    }

    // Any complete response counts as `Finished`, a 404 too; an error means that the transfer
    // itself failed.
    void End(CURLcode code) {
        if (code == CURLE_OK) {
            HttpResponse response = Head();
            response.Body = std::move(_body);
            _plan.OnEnd({.State = HttpState::Finished, .Response = std::move(response)});
        } else if (code == CURLE_FILESIZE_EXCEEDED || _received > _plan.Request.BodyLimit) {
            // A length announced in advance makes libcurl refuse the body itself. Without one,
            // `Receive` stops the transfer, which libcurl reports as a mere write error, so the
            // byte count has to tell the reason.
            _plan.OnEnd({.Error = fmt::format("The body is longer than {} bytes", _plan.Request.BodyLimit)});
        } else {
            // libcurl leaves the detailed text empty for some errors; the general text for the
            // code then stands in.
            _plan.OnEnd({.Error = _errorText[0] ? _errorText.data() : curl_easy_strerror(code)});
        }
    }

private:
    // The C function takes variadic arguments and converts nothing, so callers must pass the exact
    // type the option expects: `1L` rather than `1`, or a `curl_off_t`.
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    void DescribeRequest() {
        for (const auto& [name, value] : _plan.Request.Headers) {
            // "name:" would tell libcurl to leave the header out.
            Append(_headers, value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        }
        // libcurl copies the URL but only refers to the header list, which is therefore a member.
        Set(CURLOPT_URL, _plan.Request.Url.c_str());
        Set(CURLOPT_HTTPHEADER, _headers.get());
        Set(CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_plan.Request.BodyLimit));
        // A streamed body must match the offsets and lengths that the server names, so it comes uncompressed.
        if (!_plan.OnBlock) {
            Set(CURLOPT_ACCEPT_ENCODING, "");
        }
    }

    // Names only the origin of the request's URL; a redirect to another host is not covered by
    // these entries.
    void DescribeRoute() {
        const auto& [host, port] = _plan.Origin;
        const bool local = _plan.LocalPort != 0 || Url::IsLoopback(host);
        const bool numeric = Url::IsNumericHost(host);
        Set(CURLOPT_FRESH_CONNECT, _plan.Request.Fresh ? 1L : 0L);
        if (local || !_plan.UseSystemResolver) {
            Set(CURLOPT_PROXY, "");
        }
        if (_plan.LocalPort != 0) {
            Append(_route, fmt::format("{}:{}:127.0.0.1:{}", host, port, _plan.LocalPort));
            Set(CURLOPT_CONNECT_TO, _route.get());
        } else if (!numeric) {
            // libcurl keeps given addresses for all later transfers, until it is told to drop them. Either way the
            // certificate is checked against the host's name.
            Append(_route, _plan.Addresses.empty()
                               ? fmt::format("-{}:{}", host, port)
                               : fmt::format("{}:{}:{}", host, port, fmt::join(_plan.Addresses, ",")));
            Set(CURLOPT_RESOLVE, _route.get());
        }
        if (!local && !numeric && !_plan.UseSystemResolver) {
            // A nonzero result makes libcurl give up the lookup. The transfer then depends on
            // addresses already known, and a redirect to a host that would need a lookup fails.
            Set(CURLOPT_RESOLVER_START_FUNCTION, +[](void*, void*, void*) { return 1; });
        }
    }

    void DescribeTrust() {
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 demands that the certificate names the host; the option above checks only who issued
        // it.
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!_plan.Authorities.empty()) {
            // The blob takes the place of the system's bundle; the system's folder holds the same authorities.
            curl_blob blob{_plan.Authorities.data(), _plan.Authorities.size(), CURL_BLOB_COPY};
            Set(CURLOPT_CAINFO_BLOB, &blob);
            Set(CURLOPT_CAINFO, nullptr);
            Set(CURLOPT_CAPATH, X509_get_default_cert_dir());
        }
    }

    /// The last response, without its body.
    HttpResponse Head() const {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse head{.StatusCode = static_cast<int>(status), .Message = _statusMessage};
        // -1 selects the last request, so headers of earlier redirects are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, header));) {
            head.Headers.emplace_back(header->name, header->value);
        }
        return head;
    }

    // libcurl calls this when the connection stands and the request is about to go out. The flag
    // is atomic because it is shared beyond this thread.
    static int OnConnected(void* self, char*, char*, int, int) {
        *static_cast<Transfer*>(self)->_plan.Connected = true;
        return CURL_PREREQFUNC_OK;
    }

    /// libcurl reads the headers itself, but does not keep the message of "HTTP/1.1 404 Not Found".
    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, void* self) {
        if (std::string_view line(data, size); line.starts_with("HTTP/")) {
            line = line.substr(0, line.find_first_of("\r\n"));
            // In "HTTP/1.1 404 Not Found" the second space is at 12, so the message starts at 13.
            // Without a second space the message is empty. Each redirect's status line replaces
            // the one before.
            const std::size_t gap = line.find(' ', line.find(' ') + 1);
            static_cast<Transfer*>(self)->_statusMessage = gap == std::string_view::npos ? "" : line.substr(gap + 1);
        }
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self) {
        return static_cast<Transfer*>(self)->Receive(AsBytes({data, size})) ? size : CURL_WRITEFUNC_ERROR;
    }

    // The block that crosses the limit is counted but neither kept nor handed on: with a limit of
    // 1000 and 900 bytes received, a block of 200 makes 1100 and stops the transfer.
    bool Receive(ByteView block) {
        _received += block.size();
        if (_received > _plan.Request.BodyLimit) {
            return false;
        }
        if (_plan.OnBlock) {
            HttpResponse part = Head();
            part.Body.assign(block.begin(), block.end());
            _plan.OnBlock(std::move(part));
        } else {
            _body.insert(_body.end(), block.begin(), block.end());
        }
        return true;
    }

    BackgroundWork::Ticket _ticket = BackgroundWork::Begin(BackgroundWork::Kind::Network);
    TransferPlan _plan;
    Curl::List _headers;
    Curl::List _route;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::string _statusMessage;
    Bytes _body;
    std::uint64_t _received = 0;
    CURLM* _multi = nullptr;
    // Declared last to be destroyed first, while the lists and the error buffer it points to still
    // exist.
    Curl::Easy _easy{curl_easy_init()};
};

// `_thread` is the last member, so all that `Serve` uses exists before it starts.
TransferThread::TransferThread() : _multi(MakeMulti()), _thread([this] { Serve(); }) {}

TransferThread::~TransferThread() {
    // The flag is set before the wakeup, so the loop sees it on waking. Transfers left over are
    // destroyed after the join, without a call to `OnEnd`.
    _stopping = true;
    curl_multi_wakeup(_multi.get());
    _thread.join();
}

void TransferThread::Start(int id, TransferPlan plan) {
    Submit({id, std::make_unique<Transfer>(std::move(plan))});
}

void TransferThread::Cancel(int id) {
    Submit({id, nullptr});
}

void TransferThread::Submit(Order order) {
    const std::lock_guard lock(_mutex);
    _orders.push_back(std::move(order));
    // A wakeup sent while the loop is busy makes its next poll return at once, so no order waits
    // out the sleep.
    curl_multi_wakeup(_multi.get());
}

void TransferThread::Serve() {
    while (!_stopping) {
        TakeOrders();
        int running = 0;
        curl_multi_perform(_multi.get(), &running);
        EndFinished();
        curl_multi_poll(_multi.get(), nullptr, 0, LongestSleepMilliseconds, nullptr);
    }
}

void TransferThread::TakeOrders() {
    std::vector<Order> orders;
    {
        const std::lock_guard lock(_mutex);
        // The lock covers the swap alone; joining and destroying transfers does not hold up the
        // submitting thread.
        orders.swap(_orders);
    }
    for (Order& order : orders) {
        if (order.ToStart) {
            order.ToStart->Join(_multi.get());
            _running[order.Id] = std::move(order.ToStart);
        } else {
            // Does nothing if the transfer has already ended.
            _running.erase(order.Id);
        }
    }
}

void TransferThread::EndFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
        const auto ended =
            std::ranges::find(_running, message->easy_handle, [](const auto& entry) { return entry.second->Handle(); });
        if (message->msg == CURLMSG_DONE && ended != _running.end()) {
            // The result must be read before the erase, since removing the handle invalidates the
            // message.
            ended->second->End(message->data.result);
            _running.erase(ended);
        }
    }
}

}  // namespace Velloran
