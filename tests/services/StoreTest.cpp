/*
 * Drives in-app purchases through the store dialog by clicking its buttons by name, then checks
 * the reported outcome, the coin balance and what is left after a restart. Each purchase
 * subscribes a handler that notes one report and unsubscribes, so the order and number of reports
 * can be read from a single string. The store has to be opened by Load before a purchase can
 * succeed, and Kill followed by Load plays the part of a relaunch that keeps what was stored.
 */
#include "ServicesTest.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "foundation/storage/UserPrefs.h"
#include "services/KelvorUtils.h"
#include "services/store/IAPWrapper.h"
#include "services/store/KelvorPurchase.h"
#include "services/views/LoadingView.h"
#include "services/views/PurchaseView.h"

namespace Brimo {
namespace {

using enum IAPProductType;

class StoreTest : public ServicesTest {
protected:
    /// Subscribes and buys as a menu flow does.
    void Purchase(IAPProductType product) {
        // Subscribed before the purchase starts, because a refusal is reported inside the
        // PurchaseProduct call itself.
        IAPWrapper::Instance()->IAPPurchaseProductEventHandler.Add(this, &StoreTest::OnOutcome);
        IAPWrapper::Instance()->PurchaseProduct(product);
    }
    void OnOutcome(IAPProductType product, IAPPurchaseResult result) {
        // A subscription lasts for one report, so each Purchase adds one entry, such as
        // "CoinsPack2 Completed;".
        IAPWrapper::Instance()->IAPPurchaseProductEventHandler.Remove(this, &StoreTest::OnOutcome);
        outcomes += EnumName(product) + " " + EnumName(result) + ";";
    }
    int Coins() const { return shared->economy->GetCoins(); }

    std::string outcomes;
};

TEST_F(StoreTest, ACoinPackIsPaidOnceAndACancelledOneNever) {
    Load();
    const int before = Coins();
    // With game time stopped, the dialog and the status changes have to work without scaled time.
    Time::SetScale(0.0f);
    // The balance is compared only after both rounds, so a gain of 3200 shows that the accepted
    // pack paid and the cancelled one did not.
    for (const char* button : {"Cancel", "Accept"}) {
        Purchase(CoinsPack2);
        EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::IAP);
        Click(button);
        EXPECT_EQ(SessionManager::CurrentSessionStatus(), GameSessionStatus::Map);
    }
    EXPECT_EQ(outcomes, "CoinsPack2 PurchaseFailed;CoinsPack2 Completed;");
    EXPECT_EQ(Coins(), before + 3200);
    Kill();
    Load();
    // A relaunch must neither lose the coins nor grant the finished purchase again.
    EXPECT_EQ(Coins(), before + 3200);
}

TEST_F(StoreTest, APackIsPaidExactlyOnceWhereverThePowerIsCut) {
    ExpectError("Cannot write");
    ExpectError("Could not save");
    Load();
    // The writes of a purchase: the store's note of it, the game's grant (after keeping the preferences that
    // it replaces), the store's confirmation.
    for (const auto& [writesBeforeCut, gain, outcome] : {std::tuple{0, 0, "PurchaseFailed"},
                                                         {1, 1000, "NotGranted"},
                                                         {2, 1000, "NotGranted"},
                                                         {3, 1000, "Completed"},
                                                         {4, 1000, "Completed"}}) {
        // Read anew in each round, since the gains of earlier rounds stay in the balance.
        const int before = Coins();
        outcomes.clear();
        Purchase(CoinsPack1);
        // Set after the purchase has begun, so the count starts at the acceptance. Only renames
        // are counted and refused; other operations pass. With writesBeforeCut at 2, left is 2 and
        // then 1 for the two renames let through, and from 0 on each further one fails.
        Files::SetGate([left = writesBeforeCut](Files::Operation operation, const auto&) mutable {
            return operation != Files::Operation::Rename || left-- > 0;
        });
        Click("Accept");
        EXPECT_EQ(outcomes, fmt::format("CoinsPack1 {};", outcome))
            << "after " << writesBeforeCut << " writes";
        // The first launch may finish what the cut interrupted, the second shows that it is not
        // paid twice. With no write let through there is no note of the purchase to resume, hence
        // the gain of 0.
        for (int launch = 0; launch < 2; ++launch) {
            Kill();
            Load();
            EXPECT_EQ(Coins(), before + gain) << "after " << writesBeforeCut << " writes";
        }
    }
}

TEST_F(StoreTest, DiamondsStayPending) {
    Load();
    Purchase(Diamonds2);
    Click("Accept");
    EXPECT_EQ(outcomes, "Diamonds2 NotGranted;");
    Kill();
    Load();
    // The purchase was never granted, so it is taken up again at the next launch and the message
    // is expected twice in all.
    EXPECT_EQ(CountLogged("Purchase event not sent for Diamonds2"), 2);
}

TEST_F(StoreTest, RefusalsComeInsideTheCall) {
    // The store is not open before Load, so this is refused at once; no frame has to run for the
    // report to arrive.
    Purchase(CoinsPack1);
    EXPECT_EQ(IAPWrapper::GetPrice("com.kelvor.duravodadid.coin2", true).ToString(), "4.99");
    EXPECT_EQ(IAPWrapper::GetPriceCurrency("com.kelvor.duravodadid.coin2", false), "");
    Load();
    EXPECT_EQ(IAPWrapper::GetPrice("com.kelvor.duravodadid.coin4", false).ToString(), "19.99");
    Purchase(Undefined);
    // A value outside the enum must reach the handler as Undefined, not as a number without a
    // name.
    Purchase(IAPProductType{-1});
    EXPECT_EQ(outcomes,
              "CoinsPack1 IAPNotInitialised;Undefined ProductNotAvailable;Undefined ProductNotAvailable;");
}

TEST_F(StoreTest, RestoringBringsBackAdRemovalOnlyWhereThePlatformCan) {
    Load();
    Purchase(RemoveAds);
    Click("Accept");
    // Wipes the game's own record of the ad removal, so that only a restore can bring it back.
    UserPrefs::DeleteAll();
    UserPrefs::Save();
    Kill();
    Load();
    int failures = 0;
    IAPWrapper::Instance()->restoreFailed = {this, [&] { ++failures; }};
    // Android goes first because a restored ad removal would stay and spoil its check. It accounts
    // for the one failure; the iPhone restore must succeed without another.
    for (const std::string platform : {"Android", "IPhonePlayer"}) {
        Settings::Set("platform", platform);
        IAPWrapper::Instance()->RestorePurchases();
        RunSeconds(0.5);
        EXPECT_EQ(shared->economy->HasPurchasedRemoveAds(), platform == "IPhonePlayer");
    }
    EXPECT_EQ(failures, 1);
}

TEST_F(StoreTest, ThePublishersOwnViewRemovesAdsAndNeverLeavesItsOverlayUp) {
    Settings::Set("removeAdsProductId", "noads");
    Load();
    Spawn<KelvorPurchase>("KelvorPurchase");
    RunSeconds(0.5);
    // Cancel goes first, since the stored key would already be true after an accepted purchase.
    for (const std::string button : {"Cancel", "Accept"}) {
        PurchaseView::Show();
        Click("Buy");
        EXPECT_TRUE(LoadingView::Live());
        Click(button);
        EXPECT_FALSE(LoadingView::Live());
        EXPECT_EQ(UserPrefs::GetBool(KelvorUtils::removeAdsKey), button == "Accept");
    }
}

}  // namespace
}  // namespace Brimo
