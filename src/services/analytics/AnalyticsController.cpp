/*
 * Turns calls about app starts and quits, level runs, purchases, ads and menus into named events
 * with text parameters, each ending as one line in the debug log. Run events go through
 * LogRunEvent, which puts their common parameters in front; the others reach
 * LogEventWithNameAndDictionary without it. Counters and progress figures live in persistentData:
 * Init loads them before it subscribes to app events, and they are saved when the application
 * enters the background. Events read the progress last given to UpdateUserStats, so it has to run
 * before an event that should show new progress.
 */
#include "services/analytics/AnalyticsController.h"

#include "economy/DuravOdadidData.h"
#include "economy/RunFinishInfo.h"
#include "engine/platform/RemoteSettings.h"
#include "foundation/session/ABTesting.h"
#include "foundation/util/Counter.h"
#include "services/analytics/KelvorAnalyticsManager.h"

namespace Brimo {
namespace {

// Upper limit for the order in FormatIntRoundToOrder. Without it, a large value would drive the
// order up until order * 10 overflowed an int.
constexpr int highestOrder = 100'000'000;

// Coarsens seconds with the play time grid. The time since the last quit uses it too, so both
// figures fall into the same ranges: 95 seconds lies in the row up to 600 with step 30 and gives
// "90".
std::string PlayTimeRange(float seconds) {
    return AnalyticsController::FormatFloatForRangeWithIncrementFloored(
        seconds, AnalyticsController::TotalPlayTimeFormatter);
}

AnalyticsParameter PlayTime() {
    return {"Total Play Time", PlayTimeRange(SessionManager::TotalPlayTime())};
}

// Takes milliseconds, while the grid is in seconds, hence the division. The division is done in
// float, so the fraction survives until the rounding: 97,400 ms becomes 97.4 s, falls in the row
// with step 5 and gives "95".
AnalyticsParameter LevelTime(int milliseconds) {
    return {"Time", AnalyticsController::FormatFloatForRangeWithIncrementFloored(
                        static_cast<float>(milliseconds) / 1000.0f, AnalyticsController::LevelTimeFormatter)};
}

/// Every event of a run begins with the same three parameters.
void LogRunEvent(std::string_view name, int level, MissionTypes mission, const DuravOdadidData& sphere,
                 std::vector<AnalyticsParameter> parameters) {
    // The vector was taken by value, so these can be inserted ahead of the caller's own
    // parameters. The sphere index counts from zero and is logged from one: index 0 appears as 1.
    parameters.insert(parameters.begin(), {{"Level", level},
                                           {"Mission Type", AnalyticsController::GetMissionString(mission)},
                                           {"Sphere", sphere.sphereIndex() + 1}});
    AnalyticsController::LogEventWithNameAndDictionary(name, parameters);
}

}  // namespace

// The static reference is filled on the first call and handed back by later ones. It is tested on
// each call, so a new controller is made whenever the reference is empty.
Ref<AnalyticsController> AnalyticsController::Init() {
    static Ref<AnalyticsController> instance;
    if (instance) return instance;
    instance = GameObject::Create("AnalyticsController").AddComponent<AnalyticsController>();
    // Loading comes before the background handler is added below. A save triggered earlier would
    // write counters that had not yet been read back from storage.
    instance->persistentData.Load();
    KelvorAnalyticsManager::InitGameAnalytics();
    LogEventWithNameAndDictionary("ABTestSegmenter", {{"Value", ABTesting::ABtestSegmentValue()},
                                                      {"Segment Name", ABTesting::CurrentABTestSegment()}});
    // From here on the controller itself reacts to the app entering the background and to new
    // remote settings; nobody has to call those two handlers.
    SessionManager::OnApplicationEnteredBackground.Add(
        instance, &AnalyticsController::HandleApplicationWillEntereBackground);
    RemoteSettings::OnUpdated.Add(instance, &AnalyticsController::RemoteSettingsUpdated);
    return instance;
}

// Replaces the three figures that LastUnlocked, UnlockedCount and TotalStars put into later
// events. It doesn't mark the data as changed; LogAppQuit does that before the save on entering
// the background.
void AnalyticsController::UpdateUserStats(int lastUnlockedLevel, int unlockedLevelsCount, int totalStars) {
    persistentData.LastUnlockedLevel = lastUnlockedLevel;
    persistentData.UnlockedLevelsCount = unlockedLevelsCount;
    persistentData.totalStars = totalStars;
}

// Differs from ResumedGame in the "Type" value alone. Both raise the same start counter, so
// "Count" covers fresh starts and returns together.
void AnalyticsController::StartedGame(int lastUnlockedLevel) {
    LogAppStart("Fresh", lastUnlockedLevel);
}

void AnalyticsController::ResumedGame(int lastUnlockedLevel) {
    LogAppStart("Background", lastUnlockedLevel);
}

void AnalyticsController::LogAccount(AccountAction action) {
    LogEventWithNameAndDictionary("Account", {{"Action", action}});
}

// The percentage goes through GetLeaderboardSegment, so 0 and -1 appear as words and not as
// numbers.
void AnalyticsController::LogUILeaderboard(int currentLevel, int leaderboardPercent, LeaderboardSource source,
                                           const std::string& status) {
    LogEventWithNameAndDictionary("UI - Leaderboard", {{"Level", currentLevel},
                                                       LastUnlocked(),
                                                       {"Source", source},
                                                       {"Segment", GetLeaderboardSegment(leaderboardPercent)},
                                                       {"Status", status}});
}

void AnalyticsController::LogUIFeedback() {
    // Counting comes first, so the event includes the feedback it reports. The total is logged
    // exactly, without rounding.
    CountUp(persistentData.FeedbackCount);
    LogEventWithNameAndDictionary("UI - Feedback",
                                  {LastUnlocked(), PlayTime(), {"CountTotal", persistentData.FeedbackCount}});
}

// The coin balance is rounded down to its leading digit, so 4,567 coins are logged as 4000. This
// keeps the number of different values in the event small.
void AnalyticsController::LogBuyLevel(int levelID, int coins, int bestSphere, BuyLevelAction action,
                                      BuyOrder order) {
    LogEventWithNameAndDictionary("Buy Level", {{"Level", levelID},
                                                {"Action", action},
                                                {"CoinsCount", FormatIntRoundToOrder(coins)},
                                                {"Order", order},
                                                {"Best Sphere", bestSphere},
                                                TotalStars()});
}

void AnalyticsController::LogBuySphere(int sphereTier, int coins, BuySphereSource source,
                                       BuySphereAction action, BuyOrder order) {
    LogEventWithNameAndDictionary("Buy Sphere", {{"Sphere", sphereTier},
                                                 {"Source", source},
                                                 {"Action", action},
                                                 {"CoinsCount", FormatIntRoundToOrder(coins)},
                                                 {"Order", order},
                                                 LastUnlocked(),
                                                 UnlockedCount(),
                                                 TotalStars()});
}

// Both amounts are rounded separately, so they can't be added up to get an exact price: 45 missing
// coins appear as 40.
void AnalyticsController::LogNotEnoughCoins(int coins, int missingCoins, NotEnoughCoinsSource source,
                                            NotEnoughCoinsAction action, NotEnoughCoinsAction suggestedAction,
                                            const std::string& coinShopItem, const std::string& items) {
    LogEventWithNameAndDictionary("NotEnoughCoins", {{"Action", action},
                                                     {"Source", source},
                                                     {"CoinsShopItem", coinShopItem},
                                                     {"Items", items},
                                                     {"SelectedItem", suggestedAction},
                                                     {"MissingCoins", FormatIntRoundToOrder(missingCoins)},
                                                     {"CoinsCount", FormatIntRoundToOrder(coins)}});
}

// Logs each status it is given, but counts the race just when watching was pressed. Events with
// another status carry the count as it stood.
void AnalyticsController::LogWatchRace(int currentLevel, int leaderboardPercent,
                                       int selectionOffsetFromDefault, int userPercent,
                                       WatchRaceStatus watchRaceStatus) {
    if (watchRaceStatus == WatchRaceStatus::WatchPressed) CountUp(persistentData.WatchRaceCount);
    // The sign of the offset decides the word and its size is dropped: -3 gives "Above", 0 gives
    // "Default" and 2 gives "Below".
    const char* const selection = selectionOffsetFromDefault < 0   ? "Above"
                                  : selectionOffsetFromDefault > 0 ? "Below"
                                                                   : "Default";
    LogEventWithNameAndDictionary("Watch Race",
                                  {{"Level", currentLevel},
                                   LastUnlocked(),
                                   {"Leaderboard Segment", GetLeaderboardSegment(leaderboardPercent)},
                                   {"Selected Race", selection},
                                   {"User Percent", userPercent},
                                   {"Count", FormatIntRoundToOrder(persistentData.WatchRaceCount)},
                                   {"Status", watchRaceStatus}});
}

// Has a side effect besides logging: starting a Record or Star mission raises the replay counter
// of that level. Call it once per start, or the count runs ahead.
void AnalyticsController::LogLevelStart(int currentLevel, const DuravOdadidData& brimoData,
                                        MissionTypes missionType, int currentStarCount) {
    const bool isReplay = missionType == MissionTypes::Record || missionType == MissionTypes::Star;
    // The subscript creates an entry for a level that has none yet. For other missions the
    // subscript isn't evaluated, so no entry appears and the event shows 0.
    const int replayCount = isReplay ? CountUp(persistentData.levelReplayCount[currentLevel]) : 0;
    LogRunEvent("Level Start", currentLevel, missionType, brimoData,
                {{"Stars", currentStarCount},
                 LastUnlocked(),
                 TotalStars(),
                 {"Replay Count", replayCount},
                 PlayTime()});
}

void AnalyticsController::LogLevelRestart(int currentLevel, int currentTimeInMilliseconds,
                                          int currentCheckpoint, const DuravOdadidData& brimoData,
                                          MissionTypes missionType) {
    LogRunEvent("Level Restart", currentLevel, missionType, brimoData,
                {LevelTime(currentTimeInMilliseconds),
                 {"Checkpoint", currentCheckpoint},
                 LastUnlocked(),
                 TotalStars()});
}

// The mission type comes from the objective in finishInfo. Its time must be in milliseconds, since
// LevelTime divides by 1000, and the stars are those from the start of the run, not the ones just
// earned.
void AnalyticsController::LogLevelFinish(int currentLevel, const DuravOdadidData& brimoData,
                                         const RunFinishInfo& finishInfo) {
    LogRunEvent("Level Finish", currentLevel, finishInfo.gameObjective.missionType, brimoData,
                {{"Stars", finishInfo.GetNumberOfStarsAtRunStart()},
                 LevelTime(finishInfo.time),
                 {"Respawns", finishInfo.deathCount},
                 LastUnlocked(),
                 TotalStars()});
}

// Reads the same finished run as LogLevelFinish, but leaves out the respawns.
void AnalyticsController::LogLevelPlayAgain(int currentLevel, const DuravOdadidData& brimoData,
                                            const RunFinishInfo& finishInfo) {
    LogRunEvent("Level Play Again", currentLevel, finishInfo.gameObjective.missionType, brimoData,
                {{"Stars", finishInfo.GetNumberOfStarsAtRunStart()},
                 LevelTime(finishInfo.time),
                 LastUnlocked(),
                 TotalStars()});
}

// Shares its parameters with LogLevelExit through LogLevelLeft, so the two events differ in name
// alone and can be compared field by field.
void AnalyticsController::LogLevelQuit(int currentLevel, const DuravOdadidData& brimoData,
                                       MissionTypes missionType, int currentStarCount,
                                       int runTimeInMilliseconds, int runDeaths, int currentCheckpoint) {
    LogLevelLeft("Level Quit", currentLevel, brimoData, missionType, currentStarCount, runTimeInMilliseconds,
                 runDeaths, currentCheckpoint);
}

void AnalyticsController::LogLevelExit(int currentLevel, const DuravOdadidData& brimoData,
                                       MissionTypes missionType, int currentStarCount,
                                       int runTimeInMilliseconds, int runDeaths, int currentCheckpoint) {
    LogLevelLeft("Level Exit", currentLevel, brimoData, missionType, currentStarCount, runTimeInMilliseconds,
                 runDeaths, currentCheckpoint);
}

// A parameter added here appears in both the quit and the exit event.
void AnalyticsController::LogLevelLeft(std::string_view name, int currentLevel,
                                       const DuravOdadidData& brimoData, MissionTypes missionType,
                                       int currentStarCount, int runTimeInMilliseconds, int runDeaths,
                                       int currentCheckpoint) const {
    LogRunEvent(name, currentLevel, missionType, brimoData,
                {{"Stars", currentStarCount},
                 LevelTime(runTimeInMilliseconds),
                 {"Respawns", runDeaths},
                 {"Checkpoint", currentCheckpoint},
                 LastUnlocked(),
                 TotalStars()});
}

// "Respawns" holds checkpointDeaths here, while LogLevelLeft fills the same name with runDeaths.
// Keep the two arguments apart when comparing these events.
void AnalyticsController::LogCheckpoint(int currentLevel, const DuravOdadidData& brimoData,
                                        MissionTypes missionType, int currentStarCount, int currentKeyCount,
                                        int runTimeInMilliseconds, int checkpointDeaths,
                                        int currentCheckpoint) {
    LogRunEvent("Checkpoint", currentLevel, missionType, brimoData,
                {{"Stars", currentStarCount},
                 LevelTime(runTimeInMilliseconds),
                 {"Respawns", checkpointDeaths},
                 {"Checkpoint", currentCheckpoint},
                 {"Keys", currentKeyCount},
                 LastUnlocked(),
                 TotalStars()});
}

void AnalyticsController::LogRespawn(int currentLevel, int currentCheckpoint, bool buttonWasUsed,
                                     const DuravOdadidData& brimoData, MissionTypes missionType,
                                     int currentStarCount, int runTimeInMilliseconds) {
    LogRunEvent("Respawn", currentLevel, missionType, brimoData,
                {{"Stars", currentStarCount},
                 LevelTime(runTimeInMilliseconds),
                 {"Checkpoint", currentCheckpoint},
                 {"Type", buttonWasUsed ? "Button" : "Auto"},
                 LastUnlocked(),
                 TotalStars()});
}

// Meant to be called at the start of an ad and again with its outcome. At the start showResult is
// ignored and "Started" is logged in its place.
void AnalyticsController::LogRewardedAd(RewardedAdPlacement placement, ShowResult showResult,
                                        bool isAdStart) {
    // Counting at the start alone keeps one ad from being counted twice. It happens before
    // logging, so the start event includes the ad itself and the outcome event repeats the same
    // counts.
    if (isAdStart) persistentData.CountRewardedAd();
    LogEventWithNameAndDictionary("Rewarded Ad",
                                  {{"Placement", placement},
                                   {"Result", isAdStart ? "Started" : EnumName(showResult)},
                                   {"CountDay", persistentData.RewardedAdDayCount},
                                   {"CountSession", persistentData.RewardedAdSessionCount},
                                   {"CountTotal", FormatIntRoundToOrder(persistentData.RewardedAdTotalCount)},
                                   LastUnlocked(),
                                   UnlockedCount()});
}

// Keeps no counters, unlike the rewarded ads, and so leaves persistentData untouched.
void AnalyticsController::LogInterstitialAd(InterstitialAdPlacement placement, ShowResult showResult) {
    LogEventWithNameAndDictionary(
        "Interstitial Ad",
        {LastUnlocked(), UnlockedCount(), {"Placement", placement}, {"Result", showResult}});
}

// Start and outcome become the same "IAP" event, told apart by "Status": the fixed word here, the
// name of the purchase result in LogIAPFinished.
void AnalyticsController::LogIAPStarted(IAPProductType productType, IAPSource source) {
    LogIAP(productType, source, "Started");
}

void AnalyticsController::LogIAPFinished(IAPProductType productType, IAPSource source,
                                         IAPPurchaseResult result) {
    LogIAP(productType, source, EnumName(result));
}

void AnalyticsController::LogIAP(IAPProductType productType, IAPSource source,
                                 const std::string& status) const {
    LogEventWithNameAndDictionary("IAP", {{"Product", productType},
                                          {"Initiated By", source},
                                          LastUnlocked(),
                                          UnlockedCount(),
                                          PlayTime(),
                                          {"Status", status}});
}

// Describes the start together with the quit before it. The quit source is whatever LogAppQuit
// stored last, the level comes from the caller, and the stars come from persistentData.
void AnalyticsController::LogAppStart(const std::string& type, int lastUnlockedLevel) {
    CountUp(persistentData.AppStartCount);
    // AnalyticsData::Save does nothing without this flag, so the raised counter would not be
    // written.
    persistentData.someValueChanged = true;
    LogEventWithNameAndDictionary("App Start",
                                  {{"Count", persistentData.AppStartCount},
                                   {"Type", type},
                                   {"Time Since Quit", PlayTimeRange(SessionManager::TimeSinceQuit())},
                                   {"Quit Source", persistentData.SessionStatusOnQuit},
                                   {"Quit Last Unlocked Level", lastUnlockedLevel},
                                   PlayTime(),
                                   {"Quit Total Stars", persistentData.totalStars}});
}

// Stores the status first, even for an interruption. The next "App Start" therefore names that
// interruption as its quit source, although no "App Quit" was logged or counted for it.
void AnalyticsController::LogAppQuit(GameSessionStatus sessionStatus) {
    persistentData.SessionStatusOnQuit = sessionStatus;
    persistentData.someValueChanged = true;
    if (IsInterruption(sessionStatus)) return;
    CountUp(persistentData.AppQuitCount);
    LogEventWithNameAndDictionary("App Quit", {{"Count", persistentData.AppQuitCount},
                                               {"Source", sessionStatus},
                                               LastUnlocked(),
                                               PlayTime(),
                                               TotalStars()});
}

// The order matters: LogAppQuit updates the status and the counter and sets the changed flag, and
// Save then writes them. Saving first would leave this quit out of the stored data.
void AnalyticsController::HandleApplicationWillEntereBackground(GameSessionStatus sessionStatus) {
    LogAppQuit(sessionStatus);
    persistentData.Save();
}

void AnalyticsController::RemoteSettingsUpdated() {
    // If the setting is absent, the earlier value stays. A value that is present is copied into
    // the persistent data, so it's also part of the next save.
    if (const auto value = RemoteSettings::GetInt(BackgroundTimeForQuitGameKey))
        persistentData.BackgroundTimeForQuitGame = *value;
}

// Joins the parameters in the order given. Level 3 and checkpoint 2 produce the text " Level=3;
// Checkpoint=2;" after the quoted event name. With no parameters the line ends at the colon.
void AnalyticsController::LogEventWithNameAndDictionary(std::string_view name,
                                                        const std::vector<AnalyticsParameter>& parameters) {
    std::string line = fmt::format("Usage event \"{}\":", name);
    for (const AnalyticsParameter& parameter : parameters)
        line += fmt::format(" {}={};", parameter.name, parameter.value);
    Log::Debug(line);
}

// Two values are markers: 0 stands for the top and -1 for the player's own entry. Any other number
// is passed on as text, so 25 gives "25".
std::string AnalyticsController::GetLeaderboardSegment(int leaderboardPercent) {
    if (leaderboardPercent == 0) return "Top";
    return leaderboardPercent == -1 ? "Me" : std::to_string(leaderboardPercent);
}

// Needs at least one row, because the last one is read when no bound fits. The bounds before the
// last row must ascend, as the first match wins.
std::string AnalyticsController::FormatFloatForRangeWithIncrementFloored(float value,
                                                                         std::span<const GridRow> grid) {
    // A bound belongs to its own row: exactly 60 still uses the step of the row for 60, and 60.5
    // moves on to the next.
    const auto row = std::ranges::find_if(grid, [&](GridRow candidate) { return candidate.bound >= value; });
    // The step is widened to 64 bits so that the product below is computed in 64 bits too. With
    // the play time grid, 200,000 seconds passes every bound, takes step 86,400 and gives 2 *
    // 86,400 = "172800".
    const std::int64_t step = (row == grid.end() ? grid.back() : *row).step;
    return std::to_string(step * Math::FloorToInt(value / static_cast<float>(step)));
}

std::string AnalyticsController::FormatIntRoundToOrder(int value) {
    // The order grows until the value is no more than ten times as large. For 4,567 it stops at
    // 1,000, and the integer division keeps 4, giving 4000. An exact power survives: 1,000 stops
    // at order 100 and gives 10 * 100. Zero and negative values skip the loop and come back
    // unchanged.
    int order = 1;
    while (order < highestOrder && value > order * 10) order *= 10;
    return std::to_string(value / order * order);
}

}  // namespace Brimo
