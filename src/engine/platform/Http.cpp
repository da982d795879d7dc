#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <list>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace Brimo::Http {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int pollMilliseconds = 5;

Clock::time_point After(Clock::time_point start, double seconds) {
    return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

/// One request, which stays at its address for as long as libcurl works on it.
class Transfer {
public:
    Transfer(CURLM* multi, TransferId id, Request toSend, ReplyHandler handler)
        : id(id), onReply(std::move(handler)), multi(multi), request(std::move(toSend)) {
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
            return;
        }
        if (result != CURLE_OK) {
            reply = {.error = curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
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
    const Clock::time_point startedAt = Clock::now();
    const ReplyHandler onReply;
    Reply reply;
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
    bool isTooLong = false;
};

struct Client {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> transfers;
    TransferId lastId = 0;

    /// Does all that needs no waiting.
    void Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::easy);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
        // Leaving libcurl a transfer unfinished closes its connection rather than keeping it for the next.
        transfers.remove_if(
            [](const Transfer& each) { return each.isAbandoned && (each.isDone || each.IsSent()); });
    }

    template <class Predicate>
    void WaitWhileAny(Predicate isWorthWaitingFor) {
        const auto isAwaited = [&](const Transfer& transfer) {
            return !transfer.isDone && isWorthWaitingFor(transfer);
        };
        for (Advance(); std::ranges::any_of(transfers, isAwaited); Advance()) {
            curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
    }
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
    const TransferId id = ++client->lastId;
    client->transfers.emplace_back(client->multi.get(), id, std::move(request), std::move(onReply));
    client->Advance();
    return id;
}

void Abandon(TransferId transfer) {
    if (!client) return;
    const auto abandoned = std::ranges::find(client->transfers, transfer, &Transfer::id);
    if (abandoned == client->transfers.end()) return;
    abandoned->isAbandoned = true;
    client->Advance();
}

int PendingCount() {
    return client ? static_cast<int>(client->transfers.size()) : 0;
}

bool WaitForTransfers(double seconds) {
    if (!client) return true;
    const Clock::time_point deadline = After(Clock::now(), seconds);
    client->WaitWhileAny([&](const Transfer&) { return Clock::now() < deadline; });
    return std::ranges::all_of(client->transfers, &Transfer::isDone);
}

void SetLockstep(double seconds) {
    lockstep = seconds;
}

void DeliverReplies() {
    if (PendingCount() == 0) return;
    client->WaitWhileAny([](const Transfer& each) { return Clock::now() < After(each.startedAt, lockstep); });

    // Handlers may send, so the finished transfers leave the list first.
    std::list<Transfer> finished;
    for (auto next = client->transfers.begin(); next != client->transfers.end();) {
        const auto transfer = next++;
        if (transfer->isDone) finished.splice(finished.end(), client->transfers, transfer);
    }
    for (const Transfer& transfer : finished) {
        if (!transfer.isAbandoned) Log::Guarded([&] { transfer.onReply(transfer.reply); });
    }
}

}  // namespace Brimo::Http
