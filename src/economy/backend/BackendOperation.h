#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/backend/BackendConfig.h"
#include "economy/backend/BackendRecords.h"
#include "engine/core/Json.h"
#include "engine/platform/Http.h"

namespace Brimo {

/// Receives an operation's result, or nothing when it failed. It must have an owner.
template <class Data>
using BackendCallback = Callback<const std::optional<Data>&>;

/// A reply in which the server turns a request down, with its HTTP status and its own words.
struct BackendRefusal {
    int status = 0;
    std::string message;
};
/// Receives a refusal in place of the result. It must have an owner.
using BackendRefusalCallback = Callback<const BackendRefusal&>;

/// One request to the game server and the handling of its reply. Destroying it abandons the reply.
class BackendOperation : public Object, public std::enable_shared_from_this<BackendOperation> {
public:
    using OnFinishDelegate = Callback<const std::optional<BackendLoginData>&, LoginStatus>;
    /// Receives the address and why a reply gave nothing to read: the transfer failed, or the body is no
    /// reply.
    using OnFailureDelegate = Callback<const std::string&, const std::string&>;

    static constexpr bool showLogs = false;
    static constexpr bool prettyPrintJsons = false;

    template <class Request>
    BackendOperation(const char* path, const Request& request)
        : postUrl(BackendConfig::urlBase() + path),
          postJson(Json::ToText(request, prettyPrintJsons ? Json::Layout::Indented : Json::Layout::Compact)) {
    }

    const std::string& Url() const { return postUrl; }
    /// Until it is sent.
    const std::string& Body() const { return postJson; }

    /// Sends the request. `onFinish` gets the reply's login block before the caller gets the result.
    void Operation(OnFinishDelegate onFinish);
    /// No callback runs, and the connection is closed once the request has been sent.
    void Abandon();
    /// Each reply that cannot be read goes there once, before any other callback of that reply runs.
    void ReportFailuresTo(OnFailureDelegate onFailure) { onFailureCallback = std::move(onFailure); }

protected:
    /// Hands the caller its result. The reply is null when the body was empty, garbage or refused.
    virtual void ProcessResponse(const Json::Value& /*reply*/) {}
    /// The HTTP status of the reply; 0 when the transfer failed.
    int ReplyStatus() const { return replyStatus; }
    /// False, with an error logged, for a reply that does not fit the response. Null leaves it as it is.
    bool Read(const Json::Value& reply, const Fields& response) const;
    /// Logs a refused reply.
    void Refuse(std::string_view why) const;
    /// Reports the first reason that the reply gives nothing to read.
    void Fail(const std::string& why) const;

private:
    void OnReply(const Http::Reply& reply);

    OnFinishDelegate onFinishCallback;
    OnFailureDelegate onFailureCallback;
    /// Whether the reply being handled has been reported as a failure.
    mutable bool hasFailed = false;
    int replyStatus = 0;
    std::string postUrl;
    std::string postJson;
    /// The body of the reply being handled, for the log.
    std::string_view replyBody;
    Http::TransferId transfer = 0;
};

/// Whether the account ids in a result have the shape that the server gives them. Most results hold none.
template <class Data>
bool HasAccountIds(const Data&) {
    return true;
}
bool HasAccountIds(const ResponseContentCheckConflictData& data);

/// An operation whose reply carries a result.
template <class Data>
class BackendQuery final : public BackendOperation {
public:
    /// With `onRefused`, a client error (4xx) that carries the server's message goes there instead of a null
    /// result to `callback`.
    template <class Request>
    BackendQuery(const char* path, const Request& request, BackendCallback<Data> callback,
                 BackendRefusalCallback onRefused = {})
        : BackendOperation(path, request),
          onResponseCallback(std::move(callback)),
          onRefusedCallback(std::move(onRefused)) {
        if (onResponseCallback.IsOwnerless()) {
            throw std::invalid_argument("Only engine objects can process backend responses");
        }
    }

private:
    void ProcessResponse(const Json::Value& reply) override {
        BackendResponse<BackendPayload<Data>> response;
        if (!onResponseCallback) return;
        if (!Read(reply, Fields::Of(response))) return onResponseCallback(std::nullopt);
        const bool isClientError = ReplyStatus() >= 400 && ReplyStatus() < 500;
        if (onRefusedCallback && isClientError && !response.Message.empty()) {
            return onRefusedCallback({ReplyStatus(), response.Message});
        }
        std::optional<Data> result;
        if (response.OperationStatus == OperationStatus::OK && response.Content)
            result = std::move(response.Content->OperationData);
        if (response.OperationStatus == OperationStatus::OK && !result)
            Fail("it says OK and holds no result");
        if (result && !HasAccountIds(*result)) {
            Refuse("it names an account id that the server does not give");
            result.reset();
        }
        onResponseCallback(result);
    }

    BackendCallback<Data> onResponseCallback;
    BackendRefusalCallback onRefusedCallback;
};

using OperationGetTime = BackendQuery<ResponseContentGetTimeData>;
using OperationSaveInventory = BackendOperation;
using OperationSaveProgress = BackendQuery<ResponseContentSaveProgressData>;
using OperationCheckConflict = BackendQuery<ResponseContentCheckConflictData>;
using OperationSolveConflict = BackendOperation;
using OperationSaveRace = BackendQuery<ResponseContentSaveRaceData>;
using OperationGetRace = BackendQuery<ResponseContentGetRaceData>;
using OperationGetLeaderboard = BackendQuery<ResponseContentGetLeaderboardData>;
using OperationGetFastestRace = BackendQuery<ResponseContentGetFastestRaceData>;

}  // namespace Brimo
