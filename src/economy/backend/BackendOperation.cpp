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

/// Nothing for garbage; null for an empty body.
std::optional<Json::Value> ParseReply(std::string_view body) {
    const std::string_view text = Strings::Trim(body);
    try {
        return text.empty() ? Json::Value() : Json::Parse(text);
    } catch (const DataError& error) {
        Log::Error("Backend response could not be parsed: {} ({})", Strings::Excerpt(body), error.what());
        return std::nullopt;
    }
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
    transfer =
        Http::Send(BackendUtils::PostJson(postUrl, std::move(postJson)), {this, &BackendOperation::OnReply});
}

void BackendOperation::Abandon() {
    Http::Abandon(transfer);
}

bool BackendOperation::Read(const Json::Value& reply, const Fields& response) const {
    try {
        if (!reply.is_null()) Json::ReadFields(reply, response, Json::Dialect::Record);
        return true;
    } catch (const DataError& error) {
        Log::Error("Backend response could not be parsed: {} ({})", Strings::Excerpt(replyBody),
                   error.what());
        Fail(error.what());
        return false;
    }
}

void BackendOperation::Refuse(std::string_view why) const {
    Log::Error("The game server's reply from {} is refused, since {}: {}", postUrl, why,
               Strings::Excerpt(replyBody));
    Fail(std::string(why));
}

void BackendOperation::Fail(const std::string& why) const {
    if (!std::exchange(hasFailed, true)) onFailureCallback(postUrl, why);
}

void BackendOperation::OnReply(const Http::Reply& reply) {
    // Finishing frees the slot that owns this operation.
    const auto self = shared_from_this();
    replyBody = reply.body;
    replyStatus = reply.status;
    hasFailed = false;
    NoteFailure(postUrl, reply);
    if (const std::string failure = TransferFailure(reply); !failure.empty()) Fail(failure);

    // Only the body counts. A failed transfer has none, which reads as a reply that says nothing.
    std::optional<Json::Value> body = ParseReply(reply.body);
    const bool isLargeToRead =
        !Strings::Trim(reply.body).empty() && Json::LastParseBytes() >= largeParseBytes;
    if (!body) Fail("it is no JSON");
    BackendDefaultResponse response;
    const bool isParsed = body && Read(*body, Fields::Of(response));
    const bool hasLogin = isParsed && response.Status == response.statusOk && response.Content &&
                          (response.OperationStatus == OperationStatus::OK ||
                           response.OperationStatus == OperationStatus::UserDataOnly);
    const std::optional<BackendLoginData>& login = hasLogin ? response.Content->UserData : std::nullopt;
    // Ids of another shape could make every later request one that a good server refuses.
    if (login && !IsLoginOfTheServersShape(*login)) {
        Refuse("it names an account id that the server does not give");
        *body = nullptr;
        onFinishCallback(std::nullopt, LoginStatus::Error);
    } else if (hasLogin) {
        onFinishCallback(login, response.LoginStatus);
    } else {
        onFinishCallback(std::nullopt, LoginStatus::Error);
    }
    // What cannot be read says as much as a lost connection, and ends the caller's wait as that does.
    ProcessResponse(isParsed ? *body : Json::Value());
    replyBody = {};
    body.reset();
    if (isLargeToRead) Heap::GiveBackFreePages();
}

}  // namespace Brimo
