#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <ranges>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace Brimo::Http {
namespace {

using Clock = std::chrono::steady_clock;

/// The longest that the connections' thread sleeps when nothing happens; anything new wakes it at once.
constexpr int idleMilliseconds = 1000;

Clock::time_point After(Clock::time_point start, double seconds) {
    return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

/// One request, which stays at its address for as long as libcurl works on it. Only the connections' thread
/// touches it.
class Transfer {
public:
    Transfer(CURLM* multi, TransferId id, Request toSend) : id(id), multi(multi), request(std::move(toSend)) {
        Configure();
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Finish(CURLcode result) {
        isDone = true;
        if (isTooLong) {
            reply = {.error = fmt::format("the reply is longer than {} bytes", request.maxReplyBytes)};
        } else if (result != CURLE_OK) {
            reply = {.error = curl_easy_strerror(result)};
        } else {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            reply.status = static_cast<int>(status);
        }
    }

    /// The reply with what the request's reader made of it.
    Reply Read() {
        if (request.read) {
            try {
                reply.value = request.read(reply);
            } catch (const std::exception& error) {
                reply.error = error.what();
            }
        }
        return std::move(reply);
    }

    /// Whether the server has been sent all of the request.
    bool IsSent() const {
        long headerBytes = 0;
        curl_off_t bodyBytes = 0;
        curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &headerBytes);
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &bodyBytes);
        return headerBytes > 0 &&
               static_cast<std::size_t>(bodyBytes) >= (request.body ? request.body->size() : 0);
    }

    CURL* const easy = curl_easy_init();
    const TransferId id;
    bool isDone = false;
    /// Nobody waits for the reply.
    bool isAbandoned = false;

private:
    static long Milliseconds(double seconds) { return static_cast<long>(std::ceil(seconds * 1000.0)); }

    static std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* to) {
        Transfer& transfer = *static_cast<Transfer*>(to);
        const std::size_t limit = transfer.request.maxReplyBytes;
        // Anything but `count` makes libcurl give up the transfer.
        if (limit > 0 && count > limit - std::min(limit, transfer.reply.body.size())) {
            transfer.isTooLong = true;
            return 0;
        }
        transfer.reply.body.append(bytes, count);
        return count;
    }

    void Configure() {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeout));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // A proxy would look for the server on its own machine.
        if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (!request.body) return;

        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        // A header without a value is one that libcurl must not add by itself.
        const std::string contentType = "Content-Type: " + request.contentType;
        for (const char* header : {contentType.c_str(), "Accept:", "Expect:"}) {
            headers = curl_slist_append(headers, header);
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    CURLM* const multi;
    const Request request;
    curl_slist* headers = nullptr;
    Reply reply;
    bool isTooLong = false;
};

/// A transfer from its sending to the delivery of its reply, or to its closing once abandoned.
struct Pending {
    Clock::time_point startedAt;
    /// Its reply is in and read.
    bool isDone = false;
};

/// The connections' own thread and what it shares with the game's. Handlers stay on the game's thread.
class Client {
public:
    Client() : worker([this] { Work(); }) {}
    Client(const Client&) = delete;
    ~Client() {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        curl_multi_wakeup(multi.get());
        worker.join();
    }

    TransferId Send(Request request, ReplyHandler onReply) {
        const TransferId id = ++lastId;
        handlers.emplace(id, std::move(onReply));
        {
            const std::scoped_lock lock(mutex);
            toSend.emplace_back(id, std::move(request));
            pending.emplace(id, Pending{Clock::now()});
        }
        curl_multi_wakeup(multi.get());
        return id;
    }

    void Abandon(TransferId id) {
        if (handlers.erase(id) == 0) return;
        {
            const std::scoped_lock lock(mutex);
            toAbandon.push_back(id);
        }
        curl_multi_wakeup(multi.get());
    }

    int PendingCount() {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(pending.size());
    }

    bool WaitUntilRead(Clock::time_point deadline) {
        std::unique_lock lock(mutex);
        return changed.wait_until(lock, deadline, [this] { return IsAllRead(); });
    }

    /// Waits until every transfer under way is older than `seconds`.
    void WaitForYoungerThan(double seconds) {
        std::unique_lock lock(mutex);
        for (;;) {
            std::optional<Clock::time_point> latest;
            for (const Pending& each : pending | std::views::values) {
                const Clock::time_point due = After(each.startedAt, seconds);
                if (!each.isDone && Clock::now() < due) latest = std::max(latest.value_or(due), due);
            }
            if (!latest) return;
            changed.wait_until(lock, *latest);
        }
    }

    void Deliver() {
        std::list<std::pair<TransferId, Reply>> arrived;
        {
            const std::scoped_lock lock(mutex);
            arrived.swap(finished);
            for (const auto& [id, reply] : arrived) pending.erase(id);
        }
        for (auto& [id, reply] : arrived) {
            const auto handler = handlers.find(id);
            if (handler == handlers.end()) continue;
            const ReplyHandler onReply = std::move(handler->second);
            handlers.erase(handler);
            Log::Guarded([&] { onReply(reply); });
        }
    }

private:
    bool IsAllRead() const { return std::ranges::all_of(pending | std::views::values, &Pending::isDone); }

    void Work() {
        for (;;) {
            if (!TakeNewWork()) return;
            Advance();
            curl_multi_poll(multi.get(), nullptr, 0, idleMilliseconds, nullptr);
        }
    }

    /// False once the client is stopping.
    bool TakeNewWork() {
        std::vector<std::pair<TransferId, Request>> sends;
        std::vector<TransferId> abandons;
        {
            const std::scoped_lock lock(mutex);
            if (isStopping) return false;
            sends.swap(toSend);
            abandons.swap(toAbandon);
        }
        for (auto& [id, request] : sends) transfers.emplace_back(multi.get(), id, std::move(request));
        for (const TransferId id : abandons) {
            const auto abandoned = std::ranges::find(transfers, id, &Transfer::id);
            if (abandoned != transfers.end()) abandoned->isAbandoned = true;
        }
        return true;
    }

    /// Does all that needs no waiting, and hands on what has ended.
    void Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::easy);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
        for (auto next = transfers.begin(); next != transfers.end();) {
            Transfer& transfer = *next;
            // Leaving libcurl a transfer unfinished closes its connection rather than keeping it for the
            // next.
            const bool isClosed = transfer.isAbandoned && (transfer.isDone || transfer.IsSent());
            if (!isClosed && !transfer.isDone) {
                ++next;
                continue;
            }
            std::optional<Reply> reply;
            if (!isClosed) reply = transfer.Read();
            Hand(transfer.id, std::move(reply));
            next = transfers.erase(next);
        }
    }

    /// Nothing for a transfer that was abandoned.
    void Hand(TransferId id, std::optional<Reply> reply) {
        {
            const std::scoped_lock lock(mutex);
            if (reply) {
                pending.at(id).isDone = true;
                finished.emplace_back(id, std::move(*reply));
            } else {
                pending.erase(id);
            }
        }
        changed.notify_all();
    }

    // The game's thread only.
    std::map<TransferId, ReplyHandler> handlers;
    TransferId lastId = 0;

    // Shared, under `mutex`.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<TransferId, Request>> toSend;
    std::vector<TransferId> toAbandon;
    /// In the order in which they ended.
    std::list<std::pair<TransferId, Reply>> finished;
    std::map<TransferId, Pending> pending;
    bool isStopping = false;

    // The connections' thread only, but for the handle's wake-up.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> transfers;
    std::thread worker;
};

std::optional<Client> client;
double lockstep = 0.0;
const StaticReset reset([] {
    client.reset();
    lockstep = 0.0;
});

}  // namespace

TransferId Send(Request request, ReplyHandler onReply) {
    if (!client) client.emplace();
    return client->Send(std::move(request), std::move(onReply));
}

void Abandon(TransferId transfer) {
    if (client) client->Abandon(transfer);
}

int PendingCount() {
    return client ? client->PendingCount() : 0;
}

bool WaitForTransfers(double seconds) {
    return !client || client->WaitUntilRead(After(Clock::now(), seconds));
}

void SetLockstep(double seconds) {
    lockstep = seconds;
}

void DeliverReplies() {
    if (!client) return;
    if (lockstep > 0.0) client->WaitForYoungerThan(lockstep);
    client->Deliver();
}

}  // namespace Brimo::Http
