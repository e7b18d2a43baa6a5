/*
 * Hands requests to a transfer thread and brings their blocks and outcomes back to the main
 * thread. Send files an entry under a new id, and End removes it. The thread's result, an abort
 * and the timeout compete for that entry: the first one completes the outcome, and the others find
 * nothing and do nothing.
 */
#include "engine/net/HttpClient.h"

#include "engine/async/Waits.h"
#include "engine/core/Deployment.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/DNSCache.h"
#include "engine/net/TransferThread.h"
#include "engine/storage/FileSystem.h"

namespace Velloran {
namespace {

std::string ReadAuthorities(const std::string& file) {
    if (file.empty()) {
        return {};
    }
    const auto content = FileSystem::Instance().Read(file);
    // Two failures: the read itself failed, or it succeeded and found no file.
    if (!content || !*content) {
        Log::Error("The authorities in {} are not trusted: {}", file, content ? "no such file" : content.Error());
        return {};
    }
    // The line break keeps an authority that Send appends from running into the last line.
    return std::string(AsText(**content)) + '\n';
}

}  // namespace

void HttpTransfer::Abort() const {
    HttpClient::Instance().Interrupt(Id, HttpState::Aborted);
}

HttpClient::HttpClient()
    : _authorities(ReadAuthorities(Deployment::Instance().Text("ca_file"))),
      _thread(std::make_unique<TransferThread>()) {
    // From this step on _thread is null, which Send and Interrupt check for.
    Registry::OnShutdown(ShutdownStep::JoinThreads, [this] { _thread.reset(); });
}

HttpClient::~HttpClient() = default;

void HttpClient::MapHost(const std::string& host, int localPort, std::string authority) {
    _localHosts[host] = {localPort, std::move(authority)};
}

HttpTransfer HttpClient::Send(HttpRequest request, BlockHandler onBlock) {
    const int id = ++_lastId;
    Pending& pending = _pending[id];
    const HttpTransfer transfer{id, pending.Outcome.GetTask()};

    const std::optional<Url::Origin> origin = Url::OriginOf(request.Url);
    TransferPlan plan{.Request = std::move(request), .Authorities = _authorities};
    pending.Connected = plan.Connected;
    plan.OnEnd = [this, id](HttpOutcome outcome) {
        MainThread::Post([this, id, outcome = std::move(outcome)]() mutable { End(id, std::move(outcome)); });
    };
    // A request that cannot start ends through the same posted call to End as one that ran.
    if (!origin || !_thread) {
        plan.OnEnd({.Error = origin ? "The program is ending" : "Not an http or https address"});
        return transfer;
    }

    if (onBlock) {
        pending.OnBlock = std::move(onBlock);
        plan.OnBlock = [this, id](HttpResponse block) {
            MainThread::Post([this, id, block = std::move(block)] { Deliver(id, block); });
        };
    }
    plan.Origin = *origin;
    plan.UseSystemResolver = DNSCache::Instance().UseSystemResolver;
    // A mapped host bypasses the DNS cache, and its authority is added to this plan's copy alone.
    if (const auto local = _localHosts.find(origin->Host); local != _localHosts.end()) {
        plan.LocalPort = local->second.Port;
        plan.Authorities += local->second.Authority;
    } else if (!plan.Request.Fresh) {
        plan.Addresses = DNSCache::Instance().Addresses(origin->Host);
    }
    pending.Host = origin->Host;
    // Remembered so that End reports exactly the addresses this transfer used.
    pending.Addresses = plan.Addresses;

    if (plan.Request.TimeoutSeconds > 0) {
        EnforceTimeout(id, plan.Request.TimeoutSeconds);
    }
    _thread->Start(id, std::move(plan));
    return transfer;
}

Task<> HttpClient::EnforceTimeout(int id, double seconds) {
    const double deadline = Time::RealSeconds() + seconds;
    // Also stops waiting once the transfer has ended. With a clock at 12 and 5 seconds allowed,
    // the deadline is 17.
    co_await WaitUntil([this, id, deadline] { return !_pending.contains(id) || Time::RealSeconds() >= deadline; });
    if (const auto late = _pending.find(id); late != _pending.end()) {
        Interrupt(id, *late->second.Connected ? HttpState::TimedOut : HttpState::ConnectionTimedOut);
    }
}

void HttpClient::Interrupt(int id, HttpState state) {
    if (_thread) {
        _thread->Cancel(id);
    }
    // Ends the transfer at once instead of waiting for the thread; whatever the thread still posts
    // finds no entry.
    End(id, {.State = state});
}

void HttpClient::Deliver(int id, const HttpResponse& block) {
    // Blocks already posted when a transfer is aborted are dropped here.
    if (const auto found = _pending.find(id); found != _pending.end()) {
        // A copy, since the handler may abort its own transfer.
        const BlockHandler onBlock = found->second.OnBlock;
        onBlock(block);
    }
}

void HttpClient::End(int id, HttpOutcome outcome) {
    const auto entry = _pending.extract(id);
    if (!entry) {
        return;
    }
    const Pending& ended = entry.mapped();
    // A failure before connecting counts against the addresses; an abort says nothing about them.
    // This precedes Complete, so a retry started by the waiting code no longer finds them in the
    // cache.
    if (!*ended.Connected && outcome.State != HttpState::Aborted) {
        DNSCache::Instance().ReportUnreachable(ended.Host, ended.Addresses);
    }
    ended.Outcome.Complete(std::move(outcome));
}

}  // namespace Velloran
