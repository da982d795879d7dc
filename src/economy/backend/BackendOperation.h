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

protected:
    /// Hands the caller its result.
    virtual void ProcessResponse(const std::string& /*responseBody*/) {}
    /// The HTTP status of the reply; 0 when the transfer failed.
    int ReplyStatus() const { return replyStatus; }
    /// False, with an error logged, for garbage. An empty body leaves the response as it is.
    static bool Parse(const std::string& body, const Fields& response);

private:
    void OnReply(const Http::Reply& reply);

    OnFinishDelegate onFinishCallback;
    int replyStatus = 0;
    std::string postUrl;
    std::string postJson;
};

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
    void ProcessResponse(const std::string& responseBody) override {
        BackendResponse<BackendPayload<Data>> response;
        if (!onResponseCallback || !Parse(responseBody, Fields::Of(response))) return;
        const bool isClientError = ReplyStatus() >= 400 && ReplyStatus() < 500;
        if (onRefusedCallback && isClientError && !response.Message.empty()) {
            return onRefusedCallback({ReplyStatus(), response.Message});
        }
        const bool hasResult = response.OperationStatus == OperationStatus::OK && response.Content;
        onResponseCallback(hasResult ? response.Content->OperationData : std::nullopt);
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
