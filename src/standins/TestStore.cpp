/*
 * Simulates an in-app purchase store that keeps its record in a JSON ledger on disk. Each
 * Initialize creates a Session, which answers its listener a moment later and then redelivers
 * purchases that were left unconfirmed. A new purchase goes from the panel to Sell, which writes
 * it to the ledger, and on to Deliver, which hands it to the listener. The listener's answer
 * decides whether the entry stays pending, is dropped, or is kept as confirmed for a later
 * restore. The ledger is loaded anew for each operation, so the file is the state that sessions
 * share.
 */
#include "standins/TestStore.h"

#include "economy/EconomySettings.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/tween/Tween.h"
#include "foundation/util/Utils.h"
#include "services/store/IAPWrapper.h"
#include "standins/StandInPanel.h"

namespace Brimo {
namespace {

constexpr float answerDelay = 0.05f;

struct Transaction {
    std::string id;
    std::string productId;
    // False until the listener has processed the purchase. Deliver keeps an entry with true just
    // for non-consumables.
    bool isConfirmed = false;

    void DescribeFields(Fields& fields) {
        fields("id", id);
        fields("productId", productId);
        fields("isConfirmed", isConfirmed);
    }
};

/// The unconfirmed purchases, and the confirmed ones that can be restored.
struct Ledger {
    std::vector<Transaction> transactions;

    static Ledger Load() {
        try {
            // A file that cannot be read counts as an empty object. A damaged one gives an empty
            // ledger, and the next Save replaces it.
            return Json::FromText<Ledger>(Files::Read(Path()).value_or("{}"));
        } catch (const DataError& error) {
            Log::Warning("{} is damaged and is ignored: {}", Path().string(), error.what());
            return {};
        }
    }

    bool Save() const {
        const bool isWritten = Files::Write(Path(), Json::ToText(*this, Json::Layout::Indented));
        if (!isWritten) Log::Error("Cannot write {}: {}", Path().string(), Files::LastError());
        return isWritten;
    }

    static std::filesystem::path Path() { return Application::DataFolder() / TestStore::ledgerFile; }
    void DescribeFields(Fields& fields) { fields("transactions", transactions); }
};

/// The publisher's own product is its way of removing ads.
IAPProductType TypeOf(const std::string& productId) {
    if (productId == Settings::GetString("removeAdsProductId")) return IAPProductType::RemoveAds;
    return IAPWrapper::productIDToIAPProductType(productId);
}

std::string TitleOf(IAPProductType type) {
    if (type == IAPProductType::RemoveAds) return "Remove ads";
    // The enum order matters: CoinsPack1 gives pack 0 and the value after it pack 1, while a type
    // declared before CoinsPack1 gives a negative number and is called "Diamonds".
    const int pack = static_cast<int>(type) - static_cast<int>(IAPProductType::CoinsPack1);
    return pack < 0 ? "Diamonds" : fmt::format("{} coins", EconomySettings::GetCoinsForPack(pack));
}

}  // namespace

// One listener with the products it asked for. The listener may be gone by the time a delayed call
// or the panel answers, so it is tested before each use.
class TestStore::Session final : public Object, public IStoreController, public IStoreExtensionProvider {
public:
    Session(Ref<IStoreListener> listener, const std::vector<ProductDefinition>& definitions)
        : listener(listener) {
        for (const ProductDefinition& definition : definitions) {
            const IAPProductType type = TypeOf(definition.id);
            // Must come before the price lookup, which uses the type as an index.
            if (type == IAPProductType::Undefined) continue;
            const Decimal price = IAPWrapper::IAPProducts[static_cast<int>(type)].fallbackPrice;
            products.push_back({definition.id, definition.id, definition.kind, price, "USD", true});
        }
        // Delayed so that Initialize has returned and the session is stored before the listener
        // hears from it.
        Tween::DelayedCall(this, TweenClock::Unscaled, answerDelay, [this] { Open(); });
    }

    bool HasListener() const { return static_cast<bool>(listener); }

    // The pointer stays valid as long as the session, because products is not changed after the
    // constructor. Null means that the id is not in this session's catalog.
    const StoreProduct* WithID(const std::string& id) const override {
        const auto found = std::ranges::find(products, id, &StoreProduct::id);
        return found == products.end() ? nullptr : &*found;
    }

    void InitiatePurchase(const StoreProduct& product) override {
        // Without this test Show would answer false at once, and the purchase would be reported as
        // cancelled by the user.
        if (StandInPanel::Live()) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
        // The callback holds its own copy of the product, since the caller's reference need not
        // last until the panel closes.
        StandInPanel::Show(
            {.title = "Test store",
             .headline =
                 fmt::format("{} for ${}", TitleOf(TypeOf(product.id)), product.localizedPrice.ToString()),
             .note = "Test purchase: no money is charged",
             .cancelLabel = "Cancel",
             .acceptLabel = "Buy"},
            {this, [this, product](bool isAccepted) {
                 isAccepted ? Sell(product) : Fail(product, PurchaseFailureReason::UserCancelled);
             }});
    }

    void RestoreTransactions(Callback<bool> onFinished) override {
        Tween::DelayedCall(this, TweenClock::Unscaled, answerDelay, [this, onFinished] {
            bool hasRestored = false;
            for (const Transaction& transaction : Ledger::Load().transactions) {
                if (!transaction.isConfirmed || !WithID(transaction.productId) || !listener) continue;
                // A restored purchase goes out under a new transaction id and the listener's
                // answer is not used. The ledger stays as it is, so the same entry can be restored
                // again.
                listener->ProcessPurchase({transaction.productId, Utils::GenerateUniqueID()});
                hasRestored = true;
            }
            onFinished(hasRestored);
        });
    }

private:
    void Open() {
        if (!listener) return;
        if (products.empty())
            return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        // The listener gets its controller before any old purchase is delivered to it.
        listener->OnInitialized(this, this);
        // The loop runs over a snapshot, so Deliver can rewrite the file meanwhile.
        for (const Transaction& transaction : Ledger::Load().transactions) {
            if (!transaction.isConfirmed && WithID(transaction.productId)) Deliver(transaction);
        }
    }

    // The purchase is saved before it is delivered: if the game ends in between, the next Open
    // finds it unconfirmed and delivers it. If saving fails, that could not happen, so the
    // purchase fails and nothing is delivered.
    void Sell(const StoreProduct& product) {
        const Transaction transaction{Utils::GenerateUniqueID(), product.id};
        Ledger ledger = Ledger::Load();
        ledger.transactions.push_back(transaction);
        ledger.Save() ? Deliver(transaction) : Fail(product, PurchaseFailureReason::Unknown);
    }

    void Deliver(const Transaction& transaction) {
        if (!listener) return;
        // A pending purchase keeps its unconfirmed entry and comes again when a later session
        // opens.
        if (listener->ProcessPurchase({transaction.productId, transaction.id}) ==
            PurchaseProcessingResult::Pending)
            return;
        // Loaded after the listener's call, so that anything written during that call is kept.
        Ledger ledger = Ledger::Load();
        std::erase_if(ledger.transactions,
                      [&](const Transaction& entry) { return entry.id == transaction.id; });
        // The id must be in products, which Open checks beforehand. A non-consumable bought as "a"
        // goes from an unconfirmed entry "a" to a confirmed one; a consumable leaves no entry.
        if (WithID(transaction.productId)->kind == ProductKind::NonConsumable) {
            ledger.transactions.push_back({transaction.id, transaction.productId, true});
        }
        ledger.Save();
    }

    void Fail(const StoreProduct& product, PurchaseFailureReason reason) const {
        if (listener) listener->OnPurchaseFailed(product, reason);
    }

    Ref<IStoreListener> listener;
    std::vector<StoreProduct> products;
};

// Defined here, as is the destructor, because Session is incomplete in the header and unique_ptr
// needs the full type to delete it.
TestStore::TestStore() = default;

TestStore::~TestStore() = default;

void TestStore::Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) {
    // Sessions with a living listener stay, since that listener was given a pointer to its session
    // in OnInitialized.
    std::erase_if(sessions, [](const auto& session) { return !session->HasListener(); });
    sessions.push_back(std::make_unique<Session>(listener, products));
}

std::vector<ProductDefinition> TestStore::DefaultCatalog() const {
    const std::string productId = Settings::GetString("removeAdsProductId");
    if (productId.empty()) return {};
    return {{productId, ProductKind::NonConsumable}};
}

}  // namespace Brimo
