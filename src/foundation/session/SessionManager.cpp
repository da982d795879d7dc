/*
 * Tracks play time and session status in variables of this file, and stores a part of them for the
 * next launch. Waking loads the record and starts a stretch of play. A pause adds that stretch to
 * the stored total, and a resume starts a new one. Listeners are told after this state is up to
 * date.
 */
#include "foundation/session/SessionManager.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "foundation/storage/UserPrefs.h"

namespace Brimo {
namespace {

constexpr const char* storeKey = "StoredSessionManagerData";

bool isPaused = false;
GameSessionStatus currentSessionStatus = GameSessionStatus::Unknown;
GameSessionStatus previousSessionStatus = GameSessionStatus::Unknown;
double startSessionTimeStamp = 0.0;  ///< Game time.
SessionManagerData persistentData;
float resumeSessionRealTimeStamp = 0.0f;
DateTime dateTimeAtResumeSession;

const StaticReset reset(isPaused, currentSessionStatus, previousSessionStatus, startSessionTimeStamp,
                        persistentData, resumeSessionRealTimeStamp, dateTimeAtResumeSession);

// Must run while the pause flag and the start stamp still have their old values, because the total
// is computed from them. A stored 100 and a stretch of 20 seconds become 120. On a second pause in
// a row, such as quitting from the background, the total comes back unchanged.
void RecordPause() {
    persistentData.TotalPlayTime = SessionManager::TotalPlayTime();
    persistentData.RealTimeWhenApplicationPaused = static_cast<float>(Time::RealNow());
    persistentData.DateTimeOnApplicationPausedString = DateTime::Now().ToString();
    persistentData.SessionStatusOnQuit = currentSessionStatus;
    persistentData.markForSaving();
}

void RecordResume() {
    // Coming back ends the interruption: if an ad was shown in a level, `InLevel` is current again
    // and the ad becomes the previous status.
    if (IsInterruption(currentSessionStatus)) std::swap(currentSessionStatus, previousSessionStatus);
    resumeSessionRealTimeStamp = static_cast<float>(Time::RealNow());
    dateTimeAtResumeSession = DateTime::Now();
}

}  // namespace

void SessionManagerData::Save() {
    // The mark is cleared before the record is written, so the stored copy does not carry it.
    if (std::exchange(someValueChanged, false)) UserPrefs::SaveRecord(storeKey, *this);
}

void SessionManagerData::Load() {
    if (!UserPrefs::LoadRecord(storeKey, *this)) return;
    someValueChanged = false;
    if (!DateTimeOnApplicationPausedString.empty() && !DateTime::Parse(DateTimeOnApplicationPausedString)) {
        Log::Warning("The stored pause date \"{}\" is no date and is ignored",
                     Strings::Excerpt(DateTimeOnApplicationPausedString));
        DateTimeOnApplicationPausedString.clear();
    }
}

void SessionManagerData::DescribeFields(Fields& fields) {
    fields("TotalPlayTime", TotalPlayTime);
    fields("RealTimeWhenApplicationPaused", RealTimeWhenApplicationPaused);
    fields("DateTimeOnApplicationPausedString", DateTimeOnApplicationPausedString);
    fields("SessionStatusOnQuit", SessionStatusOnQuit);
    fields("someValueChanged", someValueChanged);
}

bool SessionManager::ApplicationIsPaused() {
    return isPaused;
}

void SessionManager::SetSessionStatus(GameSessionStatus value) {
    // Setting the same status twice must not count as a change, or the status to return to would
    // be lost.
    if (value != currentSessionStatus) previousSessionStatus = std::exchange(currentSessionStatus, value);
}

void SessionManager::ReturnToPreviousSessionStatus() {
    // Goes back one step only: the return itself leaves `Unknown` behind, so a second call does
    // nothing.
    if (previousSessionStatus == GameSessionStatus::Unknown) return;
    currentSessionStatus = std::exchange(previousSessionStatus, GameSessionStatus::Unknown);
}

GameSessionStatus SessionManager::CurrentSessionStatus() {
    return currentSessionStatus;
}

GameSessionStatus SessionManager::PreviousSessionStatus() {
    return previousSessionStatus;
}

float SessionManager::TotalPlayTime() {
    // Frames may run on in the background, under the store or an ad.
    if (isPaused) return persistentData.TotalPlayTime;
    return persistentData.TotalPlayTime + static_cast<float>(Time::Now() - startSessionTimeStamp);
}

float SessionManager::TimeSinceQuit() {
    const std::optional<DateTime> pausedAt =
        DateTime::Parse(persistentData.DateTimeOnApplicationPausedString);
    return pausedAt ? static_cast<float>(dateTimeAtResumeSession.SecondsSince(*pausedAt)) : 0.0f;
}

float SessionManager::TimeSpentInBackground() {
    // A pause at 300 and a resume at 345 give 45. After a new launch the stored stamp belongs to
    // another clock and may be the larger one, which would give a negative time, so 0 is the
    // floor.
    return std::max(0.0f, resumeSessionRealTimeStamp - persistentData.RealTimeWhenApplicationPaused);
}

void SessionManager::OnWake() {
    persistentData = {};
    persistentData.Load();
    isPaused = false;
    currentSessionStatus = GameSessionStatus::Loading;
    previousSessionStatus = persistentData.SessionStatusOnQuit;
    dateTimeAtResumeSession = DateTime::Now();
    startSessionTimeStamp = Time::Now();
}

void SessionManager::OnApplicationPause(bool pauseStatus) {
    pauseStatus ? RecordPause() : RecordResume();
    isPaused = pauseStatus;
    // Restarting the stretch here keeps the time in the background out of the total after a
    // resume.
    startSessionTimeStamp = Time::Now();
    persistentData.Save();
    const auto& event = pauseStatus ? OnApplicationEnteredBackground : OnApplicationResumed;
    // A listener that fails must not cost the player the flush.
    Log::Guarded([&] { event.Raise(currentSessionStatus); });
    if (pauseStatus) UserPrefs::Save();
}

}  // namespace Brimo
