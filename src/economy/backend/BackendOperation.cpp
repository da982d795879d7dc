#include "economy/backend/BackendOperation.h"

#include "economy/backend/BackendUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Brimo {

void BackendOperation::Operation(OnFinishDelegate onFinish) {
    onFinishCallback = std::move(onFinish);
    if (showLogs) Log::Debug("Posting {} bytes to {}", postJson.size(), postUrl);
    Http::Send(BackendUtils::PostJson(postUrl, std::move(postJson)), {this, &BackendOperation::OnReply});
}

bool BackendOperation::Parse(const std::string& body, const Fields& response) {
    const std::string_view text = Strings::Trim(body);
    try {
        if (!text.empty() && text != "null") Json::FieldsFromText(text, response, Json::Dialect::Record);
        return true;
    } catch (const DataError&) {
        Log::Error("Backend response could not be parsed: {}", body);
        return false;
    }
}

void BackendOperation::OnReply(const Http::Reply& reply) {
    // Finishing frees the slot that owns this operation.
    const auto self = shared_from_this();

    // Only the body counts. A failed transfer has none, which reads as a reply that says nothing.
    BackendDefaultResponse response;
    const bool isParsed = Parse(reply.body, Fields::Of(response));
    const bool hasLogin = isParsed && response.Status == response.statusOk && response.Content &&
                          (response.OperationStatus == OperationStatus::OK ||
                           response.OperationStatus == OperationStatus::UserDataOnly);
    if (hasLogin) {
        onFinishCallback(response.Content->UserData, response.LoginStatus);
    } else {
        onFinishCallback(std::nullopt, LoginStatus::Error);
    }
    replyStatus = reply.status;
    if (isParsed) ProcessResponse(reply.body);
}

}  // namespace Brimo
