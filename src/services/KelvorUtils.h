#pragma once

#include <string>

#include "services/StaticOnlineParams.h"

/// The small rules of the publisher's layer. Every write here is flushed at once.
namespace Brimo::KelvorUtils {

inline constexpr const char* removeAdsKey = "Kelvor_REMOVE_ADS";
inline constexpr const char* reviewedKey = "Kelvor_REVIEWED";

/// Whether the first run was less than 24 hours ago.
bool isNewUser();
void SaveFirstLoginTime();
bool IsCN();
bool isIpad();

/// Stops interstitials for good.
void SetRemoveAdBought();
/// Reports, once, that the review prompt was shown.
void AddReviewLog();

bool IfShowMoreGamesRedPot();
/// These open the links in the settings "moreGamesUrl", "privacyUrl" and "publisherUrl".
void OpenMoreGames(bool _withRedPotActive);
void OpenPrivacyURL();
void OpenKelvorURL();
/// The store's page for the setting "applicationId".
void OpenReviewURL();

/// True the first time that it is asked about a key.
bool IfFirstCheckPlayerPrefs(const std::string& _key);
int GetPlayerPrefsIntByKey(const std::string& _key, int _defaultValue = 0);
void SavePlayerPrefsIntByKeyValue(const std::string& _key, int _newValue);

/// The remote value. This edition fetches none, so it is always empty.
std::string OnlineStringParam(const std::string& _key);
/// The remote value, else the default. 0 for a text that is no integer.
int OnlineParametersInt(KelvorOnlineParam _param);
std::string OnlineParametersString(KelvorOnlineParam _param);

}  // namespace Brimo::KelvorUtils
