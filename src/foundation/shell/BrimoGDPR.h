#pragma once

#include "foundation/SharedData.h"
#include "services/consent/DataProtection.h"

/// The game's view of the player's consent. This edition has no module and takes it as given, so nobody is
/// ever asked and no callback is ever called.
namespace Brimo::BrimoGDPR {

/// Decides in an edition where consent can be missing.
class IModule : public Object {
public:
    virtual bool HaveConsent() const = 0;
    virtual void GetConsent(const GDPR::DataProtection::ConsentResponse& onResponse) = 0;
};

inline Ref<IModule> consentModule;

inline void Init(SharedData&) {}
inline bool haveConsent() {
    return !consentModule || consentModule->HaveConsent();
}
inline void GetConsent(const GDPR::DataProtection::ConsentResponse& onResponse) {
    if (consentModule) consentModule->GetConsent(onResponse);
}
inline void UpdateConsent(const GDPR::DataProtection::ConsentResponse&) {}
inline GDPR::UserData GetConsentUserData() {
    return {};
}

}  // namespace Brimo::BrimoGDPR
