#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Fields.h"

/// Records the player's consent with a consent service, and keeps the service's answer.
namespace Brimo::GDPR {

enum class App { BrimoSummit = 1, BrimoTrail };
enum class Platform { iOS = 1, Android };
enum class Action { InitialConsent = 1, UpdateConsent };
enum class IdType { Undefined, PlatformPlayerId, UserGuid, InstallId };
enum class AdvertisingIdTracking { Undefined, Enabled, Disabled };
enum class ConsentStatus { success, fail };

using UserData = std::map<IdType, std::string>;

struct ConsentData {
    static constexpr std::size_t maxIds = 5;

    struct Id {
        std::string value;
        IdType type = IdType::Undefined;
    };

    GDPR::App App{};
    GDPR::Platform Platform{};
    GDPR::Action Action{};
    std::string DeviceId;
    std::string AdvertisingId;
    GDPR::AdvertisingIdTracking AdvertisingIdTracking{};
    std::string CustomData;
    std::array<Id, maxIds> ids;

    /// An identifier that has merely become empty is no change.
    bool DiffersFrom(const ConsentData& stored) const;
    void DescribeFields(Fields& fields);
};

struct BackendResponse {
    enum class Outcome { Success, Fail };

    Outcome Status = Outcome::Success;
    std::string Message;
    std::optional<GDPR::ConsentData> ConsentData;

    void DescribeFields(Fields& fields);
};

/// The service's address is the setting "consentAddress". Without one every request fails.
namespace DataProtection {

using ConsentResponse = Callback<ConsentStatus>;

inline constinit bool loggingEnabled = false;

/// Names the identifiers that a request must bring. Throws for bad arguments; a second call changes nothing.
void Init(App application, const std::optional<std::vector<IdType>>& userDataKeys);
bool haveConsent();
/// Fails when there is a consent already.
void GetConsent(const UserData& userData, const ConsentResponse& callback);
/// Fails when there is none, or when nothing has changed.
void UpdateConsent(const UserData& userData, const ConsentResponse& callback);
std::string deviceId();

}  // namespace DataProtection
}  // namespace Brimo::GDPR
