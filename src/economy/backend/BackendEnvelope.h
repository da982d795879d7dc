#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Fields.h"

// What every request to the game server, and every reply, is wrapped in. Members are named as on the wire.

namespace Brimo {

enum class LoginStatus { Error, OK, Conflict };
enum class OperationStatus : std::uint8_t { NoData, OK, UserDataOnly };

/// Who is asking; in a reply, whom the server took them for.
struct BackendLoginData {
    std::string GameCenterId;  ///< The platform's user id; empty when not signed in.
    std::string GUID;          ///< The account's id; empty until the server has given one.
    std::string InstallID;
    std::string PlayerName;
    std::string AppVersion;
    int Segment = 0;

    void DescribeFields(Fields& fields) {
        fields("GameCenterId", GameCenterId);
        fields("GUID", GUID);
        fields("InstallID", InstallID);
        fields("PlayerName", PlayerName);
        fields("AppVersion", AppVersion);
        fields("Segment", Segment);
    }
};

/// A request, or the content of a reply.
struct BackendPayloadBase {
    std::optional<BackendLoginData> UserData;

    void DescribeFields(Fields& fields) { fields("UserData", UserData); }
};

/// The same for an operation that carries data.
template <class Data>
struct BackendPayload : BackendPayloadBase {
    std::optional<Data> OperationData;

    void DescribeFields(Fields& fields) {
        BackendPayloadBase::DescribeFields(fields);
        fields("OperationData", OperationData);
    }
};

struct BackendResponseBase {
    static constexpr int statusOk = 200;

    int Status = 0;
    Brimo::LoginStatus LoginStatus = Brimo::LoginStatus::Error;
    std::string Message;
    Brimo::OperationStatus OperationStatus = Brimo::OperationStatus::NoData;

    void DescribeFields(Fields& fields) {
        fields("Status", Status);
        fields("LoginStatus", LoginStatus);
        fields("Message", Message);
        fields("OperationStatus", OperationStatus);
    }
};

template <class Payload>
struct BackendResponse : BackendResponseBase {
    std::optional<Payload> Content;

    void DescribeFields(Fields& fields) {
        BackendResponseBase::DescribeFields(fields);
        fields("Content", Content);
    }
};

using BackendDefaultRequest = BackendPayloadBase;
using BackendDefaultResponseContent = BackendPayloadBase;
using BackendDefaultResponse = BackendResponse<BackendDefaultResponseContent>;

}  // namespace Brimo
