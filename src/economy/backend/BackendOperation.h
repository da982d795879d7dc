#pragma once

#include <any>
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

    /// What the connections' thread makes of a reply, so that a frame only hands it on.
    struct Reading {
        /// Why the body is no reply; empty when it is one.
        std::string complaint;
        /// None for a body that is no reply; an empty body reads as one that says nothing.
        std::optional<BackendDefaultResponse> envelope;
        /// What the operation's own reader made of the same body, when it is a reply.
        std::any result;
        /// False for a body that does not parse.
        bool isJson = true;
        /// Whether its parse took enough that the heap should give back what it freed.
        bool isLargeToRead = false;
    };
    /// Reads an operation's own reply out of a body that is one. Runs on the connections' thread, so it may
    /// touch nothing but its argument.
    using ResultReader = std::any (*)(const Json::Value& reply);
    /// Overwrites what `reply` names, which a null reply leaves as it is. Gives why it could not, or nothing.
    static std::string ReadInto(const Json::Value& reply, const Fields& response);

    template <class Request>
    BackendOperation(const char* path, const Request& request, ResultReader readResult = nullptr)
        : postUrl(BackendConfig::urlBase() + path),
          postJson(Json::ToText(request, prettyPrintJsons ? Json::Layout::Indented : Json::Layout::Compact)),
          readResult(readResult) {}

    const std::string& Url() const { return postUrl; }
    /// Until it is sent.
    const std::string& Body() const { return postJson; }
    /// Whom its result goes to; none for an operation without one.
    virtual ObjectId Caller() const { return {}; }
    /// Whether it asks what `earlier` asked, for the same caller, who then waits for this one instead.
    bool Replaces(const BackendOperation& earlier) const {
        return earlier.postUrl == postUrl && earlier.Caller() == Caller();
    }

    /// Sends the request. `onFinish` gets the reply's login block before the caller gets the result.
    void Operation(OnFinishDelegate onFinish);
    /// No callback runs, and the connection is closed once the request has been sent.
    void Abandon();
    /// Each reply that cannot be read goes there once, before any other callback of that reply runs.
    void ReportFailuresTo(OnFailureDelegate onFailure) { onFailureCallback = std::move(onFailure); }

protected:
    /// Hands the caller its result: what `readResult` made of the reply, or nothing when the reply was
    /// empty, garbage or refused.
    virtual void ProcessResponse(std::any* /*result*/) {}
    /// The HTTP status of the reply; 0 when the transfer failed.
    int ReplyStatus() const { return replyStatus; }
    /// Logs a reply that cannot be read, with why.
    void Complain(std::string_view why) const;
    /// Logs a refused reply.
    void Refuse(std::string_view why) const;
    /// Reports the first reason that the reply gives nothing to read.
    void Fail(const std::string& why) const;

private:
    void OnReply(Http::Reply& reply);

    OnFinishDelegate onFinishCallback;
    OnFailureDelegate onFailureCallback;
    /// Whether the reply being handled has been reported as a failure.
    mutable bool hasFailed = false;
    int replyStatus = 0;
    std::string postUrl;
    std::string postJson;
    ResultReader readResult;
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
        : BackendOperation(path, request, &ReadResult),
          onResponseCallback(std::move(callback)),
          onRefusedCallback(std::move(onRefused)) {
        if (onResponseCallback.IsOwnerless()) {
            throw std::invalid_argument("Only engine objects can process backend responses");
        }
    }

    ObjectId Caller() const override { return onResponseCallback.Owner(); }

private:
    using Response = BackendResponse<BackendPayload<Data>>;
    /// The reply as read, or why it could not be.
    struct Result {
        Response response;
        std::string complaint;
    };

    static std::any ReadResult(const Json::Value& reply) {
        Result result;
        result.complaint = ReadInto(reply, Fields::Of(result.response));
        return result;
    }

    void ProcessResponse(std::any* read) override {
        if (!onResponseCallback) return;
        Result* const result = read ? std::any_cast<Result>(read) : nullptr;
        if (!result) return onResponseCallback(std::nullopt);
        if (!result->complaint.empty()) {
            Complain(result->complaint);
            return onResponseCallback(std::nullopt);
        }
        Response& response = result->response;
        const bool isClientError = ReplyStatus() >= 400 && ReplyStatus() < 500;
        if (onRefusedCallback && isClientError && !response.Message.empty()) {
            return onRefusedCallback({ReplyStatus(), response.Message});
        }
        std::optional<Data> data;
        if (response.OperationStatus == OperationStatus::OK && response.Content)
            data = std::move(response.Content->OperationData);
        if (response.OperationStatus == OperationStatus::OK && !data) Fail("it says OK and holds no result");
        if (data && !HasAccountIds(*data)) {
            Refuse("it names an account id that the server does not give");
            data.reset();
        }
        onResponseCallback(data);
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
