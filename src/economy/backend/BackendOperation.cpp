#include "economy/backend/BackendOperation.h"

#include <nlohmann/json.hpp>
#include <set>

#include "economy/backend/BackendCredentials.h"
#include "economy/backend/BackendUtils.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Heap.h"

namespace Brimo {
namespace {

/// The addresses and HTTP statuses of the failures logged so far: each is logged once.
std::set<std::pair<std::string, int>> loggedFailures;
const StaticReset reset(loggedFailures);

/// The hundreds of the HTTP statuses of success.
constexpr int successes = 2;

void NoteFailure(const std::string& url, const Http::Reply& reply) {
    if (reply.status == 0 || reply.status / 100 == successes) return;
    if (loggedFailures.emplace(url, reply.status).second)
        Log::Warning("The game server answers {} with HTTP status {}; this is not logged again", url,
                     reply.status);
}

/// A reply that took this much to read, or to refuse, leaves many small blocks freed in the heap, which would
/// stay with the game; the replies of every day take some kilobytes.
constexpr std::size_t largeParseBytes = 1 << 20;

/// Why the transfer brought no reply to read; empty when it did.
std::string TransferFailure(const Http::Reply& reply) {
    if (!reply.error.empty()) return reply.error;
    if (reply.status / 100 != successes) return fmt::format("HTTP status {}", reply.status);
    if (Strings::Trim(reply.body).empty()) return "the reply is empty";
    return {};
}

/// Parses and reads a reply off the frame: even one under the cap on its length may take a long time.
BackendOperation::Reading ReadReply(std::string_view body, BackendOperation::ResultReader readResult) {
    BackendOperation::Reading reading;
    const std::string_view text = Strings::Trim(body);
    Json::Value reply;
    try {
        if (!text.empty()) reply = Json::Parse(text);
        reading.isLargeToRead = !text.empty() && Json::LastParseBytes() >= largeParseBytes;
    } catch (const DataError& error) {
        reading.complaint = error.what();
        reading.isJson = false;
        reading.isLargeToRead = Json::LastParseBytes() >= largeParseBytes;
        return reading;
    }
    BackendDefaultResponse envelope;
    reading.complaint = BackendOperation::ReadInto(reply, Fields::Of(envelope));
    if (!reading.complaint.empty()) return reading;
    reading.envelope = std::move(envelope);
    if (readResult) reading.result = readResult(reply);
    return reading;
}

bool IsLoginOfTheServersShape(const BackendLoginData& login) {
    return BackendCredentials::IsAccountId(login.GUID) && BackendCredentials::IsAccountId(login.InstallID);
}

}  // namespace

bool HasAccountIds(const ResponseContentCheckConflictData& data) {
    return BackendCredentials::IsAccountId(data.GUID);
}

void BackendOperation::Operation(OnFinishDelegate onFinish) {
    onFinishCallback = std::move(onFinish);
    if (showLogs) Log::Debug("Posting {} bytes to {}", postJson.size(), postUrl);
    Http::Request request = BackendUtils::PostJson(postUrl, std::move(postJson));
    request.read = [readResult = readResult](const Http::Reply& reply) {
        return std::any(ReadReply(reply.body, readResult));
    };
    transfer = Http::Send(std::move(request), {this, &BackendOperation::OnReply});
}

void BackendOperation::Abandon() {
    Http::Abandon(transfer);
}

std::string BackendOperation::ReadInto(const Json::Value& reply, const Fields& response) {
    try {
        if (!reply.is_null()) Json::ReadFields(reply, response, Json::Dialect::Record);
        return {};
    } catch (const DataError& error) {
        return error.what();
    }
}

void BackendOperation::Complain(std::string_view why) const {
    Log::Error("Backend response could not be parsed: {} ({})", Strings::Excerpt(replyBody), why);
    Fail(std::string(why));
}

void BackendOperation::Refuse(std::string_view why) const {
    Log::Error("The game server's reply from {} is refused, since {}: {}", postUrl, why,
               Strings::Excerpt(replyBody));
    Fail(std::string(why));
}

void BackendOperation::Fail(const std::string& why) const {
    if (!std::exchange(hasFailed, true)) onFailureCallback(postUrl, why);
}

void BackendOperation::OnReply(Http::Reply& reply) {
    // Finishing frees the slot that owns this operation.
    const auto self = shared_from_this();
    replyBody = reply.body;
    replyStatus = reply.status;
    hasFailed = false;
    NoteFailure(postUrl, reply);
    if (const std::string failure = TransferFailure(reply); !failure.empty()) Fail(failure);

    // Only the body counts. A failed transfer has none, which reads as a reply that says nothing.
    // A reader that failed outright leaves no reading, and the reply reads as garbage.
    Reading unread{.complaint = reply.error};
    Reading* reading = std::any_cast<Reading>(&reply.value);
    if (!reading) reading = &unread;
    if (!reading->isJson) Fail(fmt::format("it is no JSON ({})", reading->complaint));
    if (!reading->complaint.empty()) Complain(reading->complaint);
    const std::optional<BackendDefaultResponse>& response = reading->envelope;
    const bool hasLogin = response && response->Status == response->statusOk && response->Content &&
                          (response->OperationStatus == OperationStatus::OK ||
                           response->OperationStatus == OperationStatus::UserDataOnly);
    const std::optional<BackendLoginData>& login = hasLogin ? response->Content->UserData : std::nullopt;
    // Ids of another shape could make every later request one that a good server refuses.
    const bool isRefused = login && !IsLoginOfTheServersShape(*login);
    if (isRefused) {
        Refuse("it names an account id that the server does not give");
        onFinishCallback(std::nullopt, LoginStatus::Error);
    } else if (hasLogin) {
        onFinishCallback(login, response->LoginStatus);
    } else {
        onFinishCallback(std::nullopt, LoginStatus::Error);
    }
    // What cannot be read says as much as a lost connection, and ends the caller's wait as that does.
    ProcessResponse(response && !isRefused ? &reading->result : nullptr);
    replyBody = {};
    reading->result.reset();
    if (reading->isLargeToRead) Heap::GiveBackFreePages();
}

}  // namespace Brimo
