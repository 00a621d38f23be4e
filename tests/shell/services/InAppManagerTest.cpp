#include "shell/services/InAppManager.h"

#include "platform/desktop/StandInCards.h"
#include "shell/Managers.h"
#include "shell/services/AdManager.h"

#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

#include <set>

using testing::HasSubstr;

namespace {

const std::string Gems = "cloverfold.gems.2";
const std::string Package = "cloverfold.package.starter";

class InAppManagerTest : public ServicesFixture {
protected:
    // Products, callback and keeper are registered before Init, because starting the store can
    // itself deliver purchases whose grant was not kept.
    void Start()
    {
        m_store.AddInappInitData(Gems, ProductType::Consumable);
        m_store.AddInappInitData(Package, ProductType::NonConsumable);
        m_store.AddEventPurchaseCallback([this](bool isSuccess, const Product* product) {
            m_diary.push_back((isSuccess ? "grant " : "refuse ") + product->id);
            if (isSuccess && m_isGrantSaved)
                m_kept.insert(product->transactionID);
        });
        m_store.SetPurchaseKeeper([this](const Product& product) { return m_kept.contains(product.transactionID); });
        m_store.Init();
        Settle();
    }

    // With a button, the purchase must still be running after half a second, and the tap decides
    // it. Without one, it must already have been answered by then, since the last check allows no
    // running purchase.
    void Buy(const std::string& id, std::string_view button = {})
    {
        m_store.Puchase(id, [note = NoteFlag("once")](bool isSuccess, const Product*) { note(isSuccess); });
        Play(0.5);
        if (!button.empty()) {
            EXPECT_TRUE(m_store.IsPurchasing());
            TapOn(button);
            Settle();
        }
        EXPECT_FALSE(m_store.IsPurchasing());
    }

    InAppManager& m_store = *InAppManager::Instance();
    /// The transactions whose grant the game has saved, as the save would answer.
    std::set<std::string> m_kept;
    // When false, a grant is still heard but its transaction is not kept, as if saving the game
    // had failed.
    bool m_isGrantSaved = true;
};

TEST_F(InAppManagerTest, TheGrantHearsFirstAndOnlyLastingProductsAreRestored)
{
    Start();
    Buy(Gems, "m_btnAccept");
    EXPECT_EQ(TakeDiary(), (Diary{"grant " + Gems, "once true"}));
    EXPECT_THAT(ReadEventLog(), HasSubstr(R"("af_currency":"USD","af_revenue":"4.99","af_quantity":"1")"));
    Buy(Package, "m_btnAccept");
    TakeDiary();

    Restart();
    m_store.Release();
    // Plays a game that has lost its save. With the transaction still kept, the restore would
    // report no grant for the package.
    m_kept.clear();
    Start();
    m_store.Restore(NoteFlag("restored"));
    EXPECT_TRUE(m_store.IsPurchasing());
    Settle();
    // The gems were consumed, so the package alone comes back.
    EXPECT_EQ(TakeDiary(), (Diary{"grant " + Package, "restored true"}));
    EXPECT_FALSE(m_store.IsPurchasing());
}

TEST_F(InAppManagerTest, APurchaseWhoseGrantWasNotSavedComesAgainAtEveryStartUntilItIs)
{
    Start();
    m_isGrantSaved = false;
    Buy(Gems, "m_btnAccept");
    Buy(Package, "m_btnAccept");
    EXPECT_EQ(TakeDiary(), (Diary{"grant " + Gems, "once true", "grant " + Package, "once true"}));

    // Nothing enters m_kept in these rounds, so the second start must deliver both purchases just
    // as the first did.
    for (int start = 0; start < 2; ++start) {
        Restart();
        m_store.Release();
        Start();
        EXPECT_EQ(TakeDiary(), (Diary{"grant " + Gems, "grant " + Package})) << "start " << start;
    }
    m_isGrantSaved = true;
    Restart();
    m_store.Release();
    Start();
    // This delivery is the first to be kept, which is why the next start brings nothing.
    EXPECT_EQ(TakeDiary(), (Diary{"grant " + Gems, "grant " + Package}));
    EXPECT_THAT(ReadEventLog(), HasSubstr(R"("af_revenue":"4.99")"));

    Restart();
    m_store.Release();
    Start();
    EXPECT_EQ(TakeDiary(), Diary{});
    // A restore hands over the package again, but its grant is kept: nobody hears of it twice.
    m_store.Restore(NoteFlag("restored"));
    Settle();
    EXPECT_EQ(TakeDiary(), Diary{"restored true"});
}

TEST_F(InAppManagerTest, TheReturnFromTheStoresSheetShowsNoInterstitial)
{
    Managers::Instance();
    AdManager& ads = *AdManager::Instance();
    ads.Init();
    Start();
    // The sheet takes the player out of the game, and the store answers before the game is back.
    ads.SetPauseTime();
    Buy(Gems, "m_btnAccept");
    // The pause was noted before the purchase, so a minute now lies between leaving and returning;
    // still no ad may appear.
    m_engine.SkipRealTime(60);
    ads.ShowPauseInterstitial();
    Settle();
    EXPECT_TRUE(Engine::Get().Root().GetComponentsInChildren<StandInAd>().empty());
}

TEST_F(InAppManagerTest, EveryRefusalIsAnswered)
{
    LogCapture log;
    SetMode("store", StandInMode::fail);
    Start();
    EXPECT_EQ(log.Errors(), Diary{"Inapp error = PurchasingUnavailable"});
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(HasSubstr("the device's store is off or not signed in")));
    Buy(Gems);
    m_store.Restore(NoteFlag("restored"));
    // While the store has never started, only the callbacks passed to the calls answer. Once it
    // has, a refusal reaches the registered callback first, even for an unknown product.
    EXPECT_EQ(TakeDiary(), (Diary{"once false", "restored false"}));

    SetMode("store", StandInMode::ok);
    // Init alone is enough here: the products and callbacks handed over in Start are still
    // registered.
    m_store.Init();
    Settle();
    Buy(Gems, "m_btnClose");
    EXPECT_EQ(TakeDiary(), (Diary{"refuse " + Gems, "once false"}));
    Buy("unknown");
    EXPECT_EQ(TakeDiary(), (Diary{"refuse unknown", "once false"}));
    SetMode("store", StandInMode::fail);
    Buy(Gems);
    EXPECT_EQ(TakeDiary(), (Diary{"refuse " + Gems, "once false"}));
}

TEST_F(InAppManagerTest, AStoreThatAnswersInsideTheCallLeavesNoPurchaseRunning)
{
    // Answers each request before the call returns. A manager that marked the purchase as running
    // only after InitiatePurchase would overwrite the refusal and stay busy, which the last check
    // in Buy would catch.
    struct HastyStore : StoreService {
        void InitializeCore(Callback<bool> done) override { done(true); }
        void Initialize(const std::vector<ProductDefinition>&, Listener given) override
        {
            listener = given;
            listener.initialized({});
        }
        void InitiatePurchase(const std::string& id) override
        {
            listener.purchaseFailed({id}, StoreFailure::PaymentDeclined);
        }
        void RestoreTransactions(Callback<bool> done) override { done(true); }
        void ConfirmPendingPurchase(const Product&) override {}

        Listener listener;
    } hasty;
    // Declared after hasty, so it is destroyed first and does not outlive the store it points to.
    const Platform platform({.store = &hasty});

    Start();
    Buy(Gems);
    EXPECT_EQ(TakeDiary(), (Diary{"refuse " + Gems, "once false"}));
}

} // namespace
