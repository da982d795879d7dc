/*
 * Shows rewarded videos and interstitials against placeholder ads and checks what the game gets
 * back. The fixture's callback gathers each result into one string, which so tells the number,
 * order and kind of the answers. Settings are given before Load, and an ad is then ended by
 * waiting, by a click or by a message to the bridge.
 */
#include "ServicesTest.h"
#include "engine/audio/AudioPause.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/storage/UserPrefs.h"
#include "services/ads/AdController.h"
#include "services/ads/bridge/KelvorAdverManager.h"
#include "services/store/IAPWrapper.h"
#include "services/views/PopupView.h"
#include "standins/PlaceholderAds.h"

namespace Brimo {
namespace {

class AdsTest : public ServicesTest {
protected:
    ShowAdCallback NoteResult() {
        return {this, [this](ShowResult result) { results += EnumName(result) + ";"; }};
    }
    void ShowVideo() { AdController::ShowRewarded(RewardedAdPlacement::NotEnoughCoins, NoteResult()); }
    void ShowInterstitial() {
        AdController::ShowInterstitial(InterstitialAdPlacement::FinishLevel, NoteResult(), 1);
    }

    std::string results;
};

TEST_F(AdsTest, OnlyAFinishedVideoRewardsAndTheSoundAlwaysComesBack) {
    const struct {
        std::function<void()> ending;
        std::string result;
        std::string event;
    } cases[]{
        {[this] { RunSeconds(PlaceholderAds::videoSeconds + 0.1); }, "Finished;", "_video_reward"},
        {[this] { Click("Cancel"); }, "Failed;", "_video_show break"},
        {[] { KelvorAdverManager::Instance()->Receive("setRewardListener_onRewardedVideoAdOpenFailed"); },
         "Failed;", "_video_show fail"},
    };
    Load();
    Time::SetScale(0.0f);
    for (const auto& [ending, result, event] : cases) {
        SCOPED_TRACE(event);
        RunSeconds(0.5);
        EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Map);
        ShowVideo();
        EXPECT_TRUE(AudioPause::IsOn());
        ending();
        EXPECT_FALSE(AudioPause::IsOn());
        // Takes the result and clears the string, so that each round sees its own answer only.
        EXPECT_EQ(std::exchange(results, ""), result);
        EXPECT_EQ(CountSent("Umeng not_enought_coins" + event), 1);
        EXPECT_EQ(static_cast<bool>(PopupView::Live()), result == "Failed;");
        PopupView::Hide();
    }
}

TEST_F(AdsTest, SwitchingWindowsDuringAVideoDoesNotResumeTheGameUnderIt) {
    Load();
    ShowVideo();
    Application::SetPaused(true);
    Application::SetPaused(false);
    // The game has come back from its own pause, but the video still holds it until it is
    // cancelled.
    EXPECT_TRUE(SessionManager::ApplicationIsPaused());
    Click("Cancel");
    EXPECT_FALSE(SessionManager::ApplicationIsPaused());
}

TEST_F(AdsTest, RemovingAdsStopsInterstitialsForGoodButKeepsVideos) {
    Settings::Set("placeholderInterstitials", "true");
    Load();
    ShowInterstitial();
    EXPECT_TRUE(AudioPause::IsOn());
    // Cancelling an interstitial still counts as finished, unlike cancelling a video, so this
    // gives the first of the three results below.
    Click("Cancel");
    EXPECT_FALSE(AudioPause::IsOn());

    IAPWrapper::Instance()->PurchaseProduct(IAPProductType::RemoveAds);
    Click("Accept");
    RunSeconds(1.0);
    ShowInterstitial();
    Kill();
    // Given for the second launch too, so that the failure after it can be laid to the purchase
    // and not to a lack of interstitials.
    Settings::Set("placeholderInterstitials", "true");
    Load();
    ShowInterstitial();
    EXPECT_EQ(results, "Finished;Failed;Failed;");
    EXPECT_TRUE(AdController::CanShowRewarded(RewardedAdPlacement::NotEnoughCoins));
}

TEST_F(AdsTest, AFailingLoadIsTriedFiveTimesForEachRequest) {
    Load();
    // The launch alone makes the first five attempts, and the failed show asks for another five,
    // hence 10 in the end.
    EXPECT_EQ(CountLogged("kelvor load Interstitial"), 5);
    ShowInterstitial();
    EXPECT_EQ(results, "Failed;");
    RunSeconds(5.0);
    EXPECT_EQ(CountLogged("kelvor load Interstitial"), 10);
}

TEST_F(AdsTest, WithoutANetworkAVideoFailsAtOnceAndChangesNothing) {
    Settings::Set("offline", "true");
    Load();
    const float notBefore = AdController::persistentAdData().InterstitialNotBefore;
    ShowVideo();
    EXPECT_EQ(results, "Failed;");
    EXPECT_EQ(CountLogged("kelvor load"), 0);
    EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Map);
    EXPECT_EQ(AdController::persistentAdData().InterstitialNotBefore, notBefore);
    Application::SetPaused(true);
    EXPECT_THAT(UserPrefs::GetString("StoredAdManagerData"),
                testing::HasSubstr("\"InterstitialNotBefore\": 120"));
}

TEST_F(AdsTest, TheSeventhAdOfEitherKindIsReportedOnce) {
    Settings::Set("placeholderInterstitials", "true");
    Settings::Set("adjustTokenCombinedShows", "seven7");
    Load();
    // Odd shows are interstitials and even ones videos, so the seventh is reached by 4 of the one
    // and 3 of the other. Comparing the count with a bool asks for 0 before it and exactly 1 from
    // then on, which also catches a second report.
    for (int show = 1; show <= 9; ++show) {
        show % 2 ? ShowInterstitial() : ShowVideo();
        EXPECT_EQ(CountSent("Adjust seven7"), show >= 7) << show;
        Click("Cancel");
        RunSeconds(0.5);
    }
}

TEST_F(AdsTest, ExtraDataSetsBothDeathCountsOrNeither) {
    Load();
    ExpectError("not both integers");
    // The second text has a good first count, so a 9 in the pair would show that one value was
    // stored before the other was checked.
    for (const char* data :
         {R"({"deaths_count_01":"4"})", R"({"deaths_count_01":9,"deaths_count_02":"many"})"}) {
        KelvorAdverManager::Instance()->Receive("ReceiveExtraData", data);
        EXPECT_EQ(std::pair(TamselUtilsTools::DeathsCount01, TamselUtilsTools::DeathsCount02),
                  std::pair(4, 5));
    }
}

}  // namespace
}  // namespace Brimo
