#pragma once

#include "foundation/SharedData.h"
#include "services/consent/DataProtection.h"

/// The game's view of the player's consent. This edition takes it as given, so nobody is ever asked and no
/// callback is ever called.
namespace Brimo::BrimoGDPR {

inline void Init(SharedData&) {}
inline bool haveConsent() { return true; }
inline void GetConsent(const GDPR::DataProtection::ConsentResponse&) {}
inline void UpdateConsent(const GDPR::DataProtection::ConsentResponse&) {}
inline GDPR::UserData GetConsentUserData() { return {}; }

}  // namespace Brimo::BrimoGDPR
