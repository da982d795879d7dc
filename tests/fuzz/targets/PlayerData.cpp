/*
 * Puts arbitrary text in place of the data that the game keeps on the device: the inventory, a
 * race file and the preferences. Each function stores the input where the game looks for it and
 * runs the game's own loading code on it. The first three then save and load again, to see that
 * what was accepted survives the round trip. FeedStartUp instead brings up the economy and the
 * services on one SharedData, runs the engine for a few seconds and quits.
 */
#include "economy/IEconomy.h"
#include "economy/backend/BackendProgressQueue.h"
#include "economy/save/Crypto.h"
#include "economy/save/GameRecordsHandler.h"
#include "economy/save/UserDataHandler.h"
#include "economy/save/UserInventory.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "foundation/SharedData.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/ABTesting.h"
#include "foundation/session/SessionManager.h"
#include "foundation/shell/BrimoGDPR.h"
#include "foundation/shell/StoredDataLoaders.h"
#include "foundation/storage/UserPrefs.h"
#include "fuzz/targets/FuzzTarget.h"
#include "menus/startup/MediatorLoadWithConsent.h"
#include "sound/SoundStorableData.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo::Fuzz {
namespace {

/// Long enough for the store to open and the first ads to load.
constexpr int startUpSeconds = 3;

// Plays one run to its finish: the session has to start before the run, and the run ends before
// the session. A level that the economy will not start is left alone.
void Play(Sandbox& sandbox, IEconomy& economy, int levelID) {
    if (economy.StartSession(levelID, {economy.GetMissionForLevel(levelID)}) != StartSessionStatus::SUCCESS)
        return;
    economy.ResetRun();
    economy.StartRun({}, nullptr);
    sandbox.RunFrames(2);
    economy.FinishRun(true, nullptr);
    sandbox.RunFrames(1);
    economy.FinishSession();
}

}  // namespace

void FeedInventory(Sandbox& sandbox, std::string_view input) {
    // Tries the bare text first, without storing it; the result is dropped, as only an exception
    // matters here.
    UserInventory::CreateInstance(std::string(input), true);

    // Clears what an earlier input stored, so that the outcome depends on this one alone.
    Preferences::DeleteAll();
    Preferences::SetString(UserInventory::ppKey, Crypto::ConvertToSecuredText(input));
    SharedData shared;
    UserDataHandler::CheckUserData();
    StoredDataLoaders::LoadEconomy(shared);

    IEconomy& economy = *shared.economy;
    // These getters are called only to see that none of them throws on the loaded inventory.
    for (const auto& level : economy.GetAllLevelSettings()) economy.GetLevelDetails(level.first);
    economy.GetCurrentUserSphere();
    economy.GetUserSpheresAvailability();
    Play(sandbox, economy, economy.GetHighestUnlockedLevelID());
    // Asked for again, since the finished run may have unlocked a level.
    economy.BuyLevel(economy.GetHighestUnlockedLevelID() + 1);
    economy.BuySphere(economy.GetHighestUserSphereTier());
    Expect(economy.GetCoins() >= 0 && economy.GetTotalNumberOfStars() >= 0, "no balance is negative");

    // Taken after the run and the purchases, so the round trip covers a changed inventory and not
    // just the one loaded.
    const UserInventory saved = UserInventory::CreateInstance(economy.GetUserInventoryJson(), true);
    Expect(!saved.corrupted && saved.GetCoins() == economy.GetCoins() &&
               saved.GetTotalNumberOfStars() == economy.GetTotalNumberOfStars(),
           "what is saved reads back");
}

void FeedRaceFile(Sandbox&, std::string_view input) {
    using namespace GameRecordsHandler;
    const std::string name = GetFileNameForFastestRace(1);
    // The plain text tests how the decryption copes with foreign content; the encrypted one gets
    // past it, so that the parser sees the input itself.
    for (const std::string& content : {std::string(input), Crypto::Encrypt(input)}) {
        Expect(SaveFile(GetFilePath(), name, content), "the file can be written");
        const std::optional<BackendRace> race = LoadBackendRaceFromFile(name);
        if (!race) continue;
        GameRecord(race->RaceData).IsPlayable();
        // Writes over the same file, and the race read back must equal the first in full.
        Expect(SaveBackendRaceToFile(name, *race) && LoadBackendRaceFromFile(name) == race,
               "what is saved reads back");
    }
    DeleteFile(name);
}

void FeedPreferences(Sandbox& sandbox, std::string_view input) {
    Files::ClearFolder(sandbox.folder);
    const std::filesystem::path file = sandbox.Write("preferences.json", input);
    Preferences::Open(file);
    // The input may hold this key itself, so it is removed first; the check at the end then rests
    // on the value written here.
    Preferences::DeleteKey("written");
    Preferences::SetInt("written", 1);
    Expect(Preferences::Save(), "the store can be saved");
    // Opened anew, so the key has to come from the file and not from memory.
    Preferences::Open(file);
    Expect(Preferences::HasKey("written"), "what is saved reads back");
}

void FeedStartUp(Sandbox& sandbox, std::string_view input) {
    sandbox.Restart(input);
    for (const char* secured : {UserInventory::ppKey, BackendProgressQueue::ppKey}) {
        // Both records get a new digest, so that changes to their contents are read on. A missing
        // one stays missing.
        if (const std::string text = Preferences::GetString(secured); !text.empty())
            Preferences::SetString(secured, Resealed(text));
    }
    SharedData shared;
    // Comes before ABTesting::Init, which draws a segment only when UserPrefs::isNewVersion is
    // set.
    UserPrefs::Init();
    ABTesting::Init();
    BrimoGDPR::Init(shared);
    UserDataHandler::CheckUserData();
    ResourceHandler::LoadSessionManager();
    shared.SetMediatorManager(MediatorManager::Create());
    StoredDataLoaders::LoadSocial(shared);
    StoredDataLoaders::LoadEconomy(shared);
    StoredDataLoaders::LoadBackend(shared);
    MediatorLoadWithConsent::Create(shared);
    SoundStorableData().Load();
    SessionManager::SetSessionStatus(GameSessionStatus::Map);
    // Steps of a tenth of a second: 3 * 10 = 30 frames make up the 3 seconds.
    for (int tenth = 0; tenth < startUpSeconds * 10; ++tenth) sandbox.engine->RunFrame(0.1);
    // Quitting runs the game's shutdown on the same data, so faults there are found too.
    sandbox.engine->Quit();
}

}  // namespace Brimo::Fuzz
