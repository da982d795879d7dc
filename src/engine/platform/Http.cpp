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

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

/// One request, which stays at its address for as long as libcurl works on it.
class Transfer {
public:
    Transfer(CURLM* multi, Request toSend, ReplyHandler handler)
        : onReply(std::move(handler)), multi(multi), request(std::move(toSend)) {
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
        if (result != CURLE_OK) {
            reply = {.error = curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
    }

    CURL* const easy = curl_easy_init();
    const Clock::time_point startedAt = Clock::now();
    const ReplyHandler onReply;
    Reply reply;
    bool isDone = false;

private:
    void Configure() {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeout * 1000.0)));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply.body);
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
};

struct Client {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> transfers;

    /// Does all that needs no waiting.
    void Advance() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::easy);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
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

void Send(Request request, ReplyHandler onReply) {
    if (!client) client.emplace();
    client->transfers.emplace_back(client->multi.get(), std::move(request), std::move(onReply));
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
    for (const Transfer& transfer : finished) Log::Guarded([&] { transfer.onReply(transfer.reply); });
}

}  // namespace Brimo::Http
