/*
 * Asks a consent service to record the player's consent and keeps its answer in `UserPrefs`.
 * `Init` must come first: it creates the single `Module` with the application, the required
 * identifier types and the advertising id. `GetConsent` and `UpdateConsent` both go through
 * `Request`, which checks the preconditions, builds the data and hands it to `Module::Send`. The
 * reply arrives later, and its consent is stored before the caller hears of success. That stored
 * record decides which of the two requests is allowed next.
 */
#include "services/consent/DataProtection.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo::GDPR {

// App, platform, action and custom data take no part in the comparison. The identifiers are
// compared slot by slot, so the same ones in another order count as a change. With "a" stored, an
// empty value now is the same and "b" differs; with an empty value stored, "a" differs.
bool ConsentData::DiffersFrom(const ConsentData& stored) const {
    const auto isSame = [](const Id& now, const Id& before) {
        return now.type == before.type && (now.value.empty() || now.value == before.value);
    };
    return DeviceId != stored.DeviceId || AdvertisingId != stored.AdvertisingId ||
           AdvertisingIdTracking != stored.AdvertisingIdTracking ||
           !std::ranges::equal(ids, stored.ids, isSame);
}

void ConsentData::DescribeFields(Fields& fields) {
    // One pair of names for each slot. Raising `maxIds` without adding pairs here would leave the
    // new slots with empty names.
    static constexpr std::array<std::array<std::string_view, 2>, maxIds> idNames{
        {{"Id1", "Id1Type"}, {"Id2", "Id2Type"}, {"Id3", "Id3Type"}, {"Id4", "Id4Type"}, {"Id5", "Id5Type"}}};
    fields("App", App);
    fields("Platform", Platform);
    fields("Action", Action);
    fields("DeviceId", DeviceId);
    fields("AdvertisingId", AdvertisingId);
    fields("AdvertisingIdTracking", AdvertisingIdTracking);
    fields("CustomData", CustomData);
    for (std::size_t i = 0; i < maxIds; ++i) {
        fields(idNames[i][0], ids[i].value);
        fields(idNames[i][1], ids[i].type);
    }
}

void BackendResponse::DescribeFields(Fields& fields) {
    fields("Status", Status);
    fields("Message", Message);
    fields("ConsentData", ConsentData);
}

namespace DataProtection {
namespace {

constexpr const char* storeKey = "GDPR";
constexpr double timeoutSeconds = 10.0;

// Silent unless `loggingEnabled` is set. Parse errors go to `Log::Error` directly and appear
// regardless.
void Trace(std::string_view operation, std::string_view message) {
    if (loggingEnabled) Log::Info("[{0}] {1} >> {2}", "DataProtection", operation, message);
}

// A record that cannot be parsed counts as none, so `GetConsent` is allowed again and
// `UpdateConsent` is refused.
std::optional<ConsentData> StoredConsent() {
    if (!UserPrefs::HasKey(storeKey)) return std::nullopt;
    try {
        return Json::FromText<ConsentData>(UserPrefs::GetString(storeKey));
    } catch (const DataError&) {
        Log::Error("Stored consent cannot be parsed !");
        return std::nullopt;
    }
}

// Yields a consent only for status 200, a body that parses and the outcome Success. `Status`
// defaults to Success, but a reply without consent data still gives nothing, because the optional
// it returns is then empty.
std::optional<ConsentData> ConsentIn(const Http::Reply& reply) {
    Trace("BackendCall", "Received: " + Strings::Excerpt(reply.body));
    if (reply.status != 200) return std::nullopt;
    try {
        const auto response = Json::FromText<BackendResponse>(reply.body);
        if (response.Status == BackendResponse::Outcome::Success) return response.ConsentData;
    } catch (const DataError&) {
        Log::Error("Backend response could not be parsed: {}", Strings::Excerpt(reply.body));
    }
    return std::nullopt;
}

/// What `Init` sets up. It owns the requests that are under way.
struct Module : Object {
    App application{};
    std::vector<IdType> userDataKeys;
    std::string advertisingId;
    AdvertisingIdTracking advertisingIdTracking = AdvertisingIdTracking::Undefined;

    /// Nothing when `userData` lacks a key.
    std::optional<ConsentData> Prepare(Action action, const UserData& userData) const {
        ConsentData data{application,   Platform::Android,     action, deviceId(),
                         advertisingId, advertisingIdTracking, "",     {}};
        // Slots follow the order of the keys given to `Init`. With {UserGuid, InstallId}, slots 0
        // and 1 are filled and the other three stay empty with type Undefined. A key that is
        // present with an empty value is accepted.
        for (std::size_t i = 0; i < userDataKeys.size(); ++i) {
            if (!userData.contains(userDataKeys[i])) return std::nullopt;
            data.ids[i] = {userData.at(userDataKeys[i]), userDataKeys[i]};
        }
        return data;
    }

    void Send(const ConsentData& data, const ConsentResponse& callback) {
        // Copies the callback, since the reply comes after `Request` and its arguments are gone.
        const auto onReply = [callback](const Http::Reply& reply) {
            const std::optional<ConsentData> consent = ConsentIn(reply);
            // What is kept is the consent the service returned, not the data that was sent. Later
            // updates are compared with that answer.
            if (consent) UserPrefs::SaveRecord(storeKey, *consent, Json::Layout::Compact);
            // Success needs the flush as well: a consent that did not reach storage is reported as
            // a failure.
            const bool isStored = consent && UserPrefs::Save();
            if (!isStored) Trace("BackendCall", "backend call failed");
            callback(isStored ? ConsentStatus::success : ConsentStatus::fail);
        };
        Http::Send(
            {Settings::GetString("consentAddress"), Json::ToText(data), "application/json", timeoutSeconds},
            {this, onReply});
    }
};

std::unique_ptr<Module> instance;

// Dropping the module returns the code to its state before `Init`. The stored consent is left
// alone.
const StaticReset reset([] {
    instance.reset();
    loggingEnabled = false;
});

void Request(Action action, const UserData& userData, const ConsentResponse& callback) {
    const bool isUpdate = action == Action::UpdateConsent;
    // Captures by reference, which works because it is called solely within this function. The
    // callback then runs before `Request` returns, unlike after a sent request.
    const auto fail = [&](std::string_view reason) {
        Trace(isUpdate ? "UpdateConsent" : "GetConsent", reason);
        callback(ConsentStatus::fail);
    };
    // The order matters: `Prepare` needs the module, and the comparison further down needs both
    // the new data and a stored consent.
    if (!instance) return fail("module not initialized");
    const std::optional<ConsentData> data = instance->Prepare(action, userData);
    if (!data) return fail("invalid user data");
    const std::optional<ConsentData> stored = StoredConsent();
    if (!isUpdate && stored) return fail("already has consent");
    if (isUpdate && !stored) return fail("no initial consent exists");
    if (isUpdate && !data->DiffersFrom(*stored)) return fail("consentData has not changed");
    instance->Send(*data, callback);
}

}  // namespace

void Init(App application, const std::optional<std::vector<IdType>>& userDataKeys) {
    // The arguments are checked before the test for an existing module, so a bad second call
    // throws too. A null list is refused, while an empty one is valid and means no identifiers are
    // required.
    if (!IsEnumDefined(application))
        throw std::invalid_argument("DataProtection.Init failed: undefined application");
    if (!userDataKeys) throw std::invalid_argument("DataProtection.Init failed: userDataKeys is null");
    // Keeps the slot index in `Module::Prepare` within the `ids` array.
    if (userDataKeys->size() > ConsentData::maxIds) {
        throw std::invalid_argument(
            "DataProtection.Init failed: too many values in userDataKeys (maximum 5 allowed)");
    }
    if (instance) return Trace("Init", "instance already exists");

    instance = std::make_unique<Module>();
    instance->application = application;
    instance->userDataKeys = *userDataKeys;
    // When the device gives no advertising id, the id stays empty and tracking stays Undefined,
    // which is distinct from Disabled.
    if (const std::optional<Device::AdvertisingId> advertising = Device::GetAdvertisingId()) {
        instance->advertisingId = advertising->id;
        instance->advertisingIdTracking =
            advertising->allowsTracking ? AdvertisingIdTracking::Enabled : AdvertisingIdTracking::Disabled;
    }
    Trace("Init", "DataProtection initialized !");
}

bool haveConsent() {
    // False before `Init`, even when a consent is already stored.
    return instance && StoredConsent();
}

void GetConsent(const UserData& userData, const ConsentResponse& callback) {
    Request(Action::InitialConsent, userData, callback);
}

void UpdateConsent(const UserData& userData, const ConsentResponse& callback) {
    Request(Action::UpdateConsent, userData, callback);
}

std::string deviceId() {
    return Device::UniqueIdentifier();
}

}  // namespace DataProtection
}  // namespace Brimo::GDPR
