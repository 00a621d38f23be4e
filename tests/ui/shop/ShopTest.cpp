/*
 * Plays the shop from tap to payout: draws, packages, loyalty points, the gem shop's greeting,
 * ticket popups in several languages and the opening scroll. Most checks compare the save or the
 * visible nodes after a script has run. Tests that need particular draw contents write their own
 * tables and restart the game, which must happen in that order. The last fixture differs from the
 * others: it renders frames in real time and measures how much drawing work falls on them while
 * the shop opens.
 */
#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/widgets/ScrollView.h"
#include "game/Game.h"
#include "platform/Product.h"
#include "shell/screens/ManagerUI.h"
#include "support/DownloadedTables.h"
#include "support/GameFixture.h"
#include "ui/common/TabBar.h"
#include "ui/shop/UIPiecesGemShop.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopBoostRandomRate.h"
#include "ui/shop/UIShopBoostRandomReward.h"
#include "ui/shop/UIShopPurchasePackage.h"

#include <fmt/ranges.h>

#include <chrono>
#include <numeric>
#include <thread>

namespace {

class ShopTest : public GameFixture<Start::Farm> {
protected:
    // Adds up the boosts of all kinds in the table, so a random draw shows as one more whichever
    // boost it gave.
    int CountBoosts()
    {
        int count = 0;
        for (const TableItemBoost& boost : Game::Tables().ItemInfo().GetTableItemBoosts())
            count += Save().GetItemBoost(boost.index);
        return count;
    }

    /// Starts again with one group for the gem draw, which holds these boosts.
    void RestartWithDraw(const DownloadedTables& tables, const std::vector<int>& boosts)
    {
        // Builds the rows as JSON, with a comma before each but the first: boosts 0 and 20 give
        // {"index":0,"group":0,"item":0},{"index":1,"group":0,"item":20}.
        std::string rows;
        for (std::size_t index = 0; index < boosts.size(); ++index)
            rows += fmt::format(R"({}{{"index":{},"group":0,"item":{}}})", index ? "," : "", index, boosts[index]);
        tables.Write("Game/Contents/table_shop_randomboost_item", "[" + rows + "]");
        // With a single group the draw has no other to land on, so its boosts are exactly those
        // passed in.
        tables.Write("Game/Contents/table_shop_randomboost_group",
                     R"([{"index":0,"category":"GEM","group_rate":100}])");
        Restart();
        Until("UIGame");
        Wait(3);
    }
};

TEST_F(ShopTest, AnEarnedDrawIsGrantedAfterTheShopHasClosed)
{
    Play("tap TabShop\ntap \"Mystery Crate\"\nwait 1");
    // The shop goes away while the draw is still under way, so the grant must not depend on its
    // screen. The count of exactly 1 below also relies on a farm that starts without boosts.
    ASSERT_TRUE(CloseUI<UIShop>());
    Play("wait 5\nback\nwait 1");
    EXPECT_EQ(CountBoosts(), 1);
}

TEST_F(ShopTest, ATabIsChosenByATapAndNotByScrolling)
{
    Play("tap TabShop\nwait 1\ntap ShopTabTimeTicket\nwait 1");
    const TabBar& tabs = *GetUI<UIShop>()->GetNode()->GetComponentInChildren<TabBar>();
    // Read once the tap has settled, so a difference afterwards can only come from the two drags.
    const int chosen = tabs.GetSelected();
    Play("drag 360 500 360 1100\nwait 0.5\ndrag 360 500 360 1100\nwait 1");
    EXPECT_EQ(tabs.GetSelected(), chosen);
}

TEST_F(ShopTest, ABoughtPackageTradesItsNameForTheWordThatItIsBought)
{
    Play("tap TabShop\ntap ShopTabPackage\ntap \"Time Traveller's Pack\"\ntap m_btnBuyConfirm\ntap m_btnAccept\n"
         "until \"Purchase complete!\"");
    Node& popup = *GetUI<UIShopPurchasePackage>()->GetNode();
    EXPECT_FALSE(popup.Find("Header/m_textName")->IsActiveInHierarchy());
    EXPECT_TRUE(popup.Find("Header/m_textPurchaseComplete")->IsActiveInHierarchy());
}

TEST_F(ShopTest, ADrawWithTooFewDecoysStillEndsOnItsConfirmButton)
{
    const DownloadedTables tables;
    for (const std::vector<int>& boosts : {std::vector{0}, std::vector{0, 20}, std::vector{0, 20, 40}}) {
        RestartWithDraw(tables, boosts);
        // Counted anew after each restart, so the check holds whether or not boosts from an
        // earlier pass are still in the save.
        const int before = CountBoosts();
        Save().UserData().m_gem = 100;
        UIShopBoostRandomReward::PayAndDraw(SHOP_RANDOM_BOOST_CATEGORY::GEM);
        Play("until \"Claim\" 5\ntap m_btnConfirm\ngone UIShopBoostRandomReward 1");
        EXPECT_EQ(CountBoosts(), before + 1);
    }
}

TEST_F(ShopTest, GemsThatArriveAfterTheDrawAreNotSpentByItsPlainConfirm)
{
    Save().UserData().m_gem = 100;
    UIShopBoostRandomReward::PayAndDraw(SHOP_RANDOM_BOOST_CATEGORY::GEM);
    // The draw began with 100 gems, and 100 are set again once Claim shows, so a second draw could
    // be paid for when the button is tapped. An unchanged balance proves that the tap only
    // confirms.
    Play("until \"Claim\" 5\nset user.m_gem 100\ntap m_btnConfirm\nexpect user.m_gem == 100");
}

TEST_F(ShopTest, AGroupOfTheOddsGrowsByALineForEveryFourBoosts)
{
    const DownloadedTables tables;
    // A group is 80 high plus 120 for each line of up to four boosts. Five boosts need two lines,
    // 80 + 240 = 320, and nine need three, 80 + 360 = 440.
    for (const auto& [count, height] : {std::pair{4, 200.0f}, std::pair{5, 320.0f}, std::pair{9, 440.0f}}) {
        // The same boost is repeated count times, so the height must follow the number of rows and
        // not that of different boosts.
        RestartWithDraw(tables, std::vector<int>(count, 0));
        auto* odds = OpenUI<UIShopBoostRandomRate>();
        odds->SetData(SHOP_RANDOM_BOOST_CATEGORY::GEM);
        Step();
        EXPECT_EQ(odds->GetNode()->GetComponentInChildren<UIShopBoostRateGroup>()->GetNode()->GetSize().y, height);
    }
}

TEST_F(ShopTest, LoyaltyPointGrantsAreAnnouncedAndPaidOneByOne)
{
    Save().UserData().m_gem = 0;
    for (const char* id : {"cloverfold.points.1", "cloverfold.points.2"}) {
        // The offer ends with its pass of the loop while the notices come later, so PurchaseItem
        // must have read what they need by the time it returns.
        const Product offer{id};
        Save().PurchaseItem(true, &offer);
    }
    // The first notice shows while the balance is still 0; dismissing it pays 100 and lets the
    // second appear. Confirming that one adds 550, which makes 650. Back key and button must both
    // pay.
    Play("until \"x100\" 1\nexpect user.m_gem == 0\nback\nexpect user.m_gem == 100");
    Play("until \"x550\" 1\ntap m_btnConfirm\nexpect user.m_gem == 650\ngone UINoticePlaypoint 1");
}

TEST_F(ShopTest, TheGemMenderOpensAFirstVisitWithHisOfferAndLaterOnesWithEitherLine)
{
    const std::string offer = "Bring me the pieces you sweep up";
    const std::string bargain = "The fuller the chest, the better the bargain!";
    UIPiecesGemShop::Show();
    Wait(0.5);
    EXPECT_TRUE(Sight::Shows(offer));
    bool heardBargain = false;
    // Later visits choose between two lines, so the bargain may take a few tries. If both are
    // equally likely, missing it in all 12 visits happens once in 4096 runs.
    for (int visit = 0; visit < 12 && !heardBargain; ++visit) {
        CloseUI<UIPiecesGemShop>();
        Wait(0.5);
        UIPiecesGemShop::Show();
        Wait(0.5);
        heardBargain = Sight::Shows(bargain);
    }
    EXPECT_TRUE(heardBargain);
}

struct TicketWords {
    std::string locale, title, length;
};

class TicketPopupTest : public GameFixture<>, public testing::WithParamInterface<TicketWords> {
protected:
    // GetParam is static and GoogleTest sets the parameter before it builds the fixture, so the
    // locale can already be read while the bases are being initialised.
    TicketPopupTest() : GameFixture({.start = Start::Farm, .locale = GetParam().locale}) {}
};

/// The popup joins the ticket's name to "for sale" for its title, and the ticket's length to the name below the
/// picture: each join reads as one phrase where the language would put the name first.
TEST_P(TicketPopupTest, JoinsTheTicketsNameAndLengthAsOnePhrase)
{
    Play("set user.m_gem 500\ntap TabShop\ntap ShopTabTimeTicket\ntap \"1h\"\nuntil UIShopPurchaseTimeticket");
    Play("see \"" + GetParam().title + "\"\nsee \"" + GetParam().length + "\"");
}

// The locale names each case, as in fr_FR: GoogleTest wants names that are unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TicketPopupTest,
                         testing::Values(TicketWords{"fr_FR", "Ticket temps en vente", "1 h en un ticket"},
                                         TicketWords{"ru_RU", "Билет времени в продаже", "1 ч в одном билете"},
                                         TicketWords{"de_DE", "Zeitticket kaufen", "1 Std. in einem Ticket"},
                                         TicketWords{"id_ID", "Tiket Waktu Dijual", "1 jam dalam satu tiket"},
                                         TicketWords{"en_US", "Time Ticket Purchase", "1 hr Time Ticket"}),
                         [](const auto& info) { return info.param.locale; });

/// As the game plays: a screen that opens waits for its pictures, drawn beside frames that come sixty a second. However
/// busy the machine, it waits for them.
class ShopOpeningTest : public GameFixture<> {
protected:
    ShopOpeningTest() : GameFixture({.start = Start::Midgame, .spreadsOpenings = true, .longestHoldSeconds = 60}) {}

    // Sleeps for a frame's length after rendering, so that pictures drawn beside the frames get
    // real time to finish.
    static void DrawFrame()
    {
        Engine::Get().GetDisplay().Render(Engine::Get().Root());
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
    }
};

TEST_F(ShopOpeningTest, TheShopShowsWithWhatItsOpeningScrollBringsIntoViewAndThenScrolls)
{
    Display& display = Engine::Get().GetDisplay();
    // A player taps once the farm's own screens have shown.
    for (int frames = 0; frames < 2 || (display.IsHolding() && frames < 120); ++frames)
        DrawFrame();
    // From the frame that shows the shop on: the rasters that each frame made itself, and where the list stood.
    std::vector<size_t> made;
    std::vector<float> offsets;
    // The raster count and the hold must be read before DrawFrame, which can change both.
    // Recording starts with the frame that ends a hold while the shop is open, and then goes on
    // for each frame, so made and offsets stay equally long.
    AfterEachFrame([&] {
        const size_t before = display.Statistics().rastersMade;
        const bool wasHeld = display.IsHolding();
        DrawFrame();
        if (!made.empty() || (wasHeld && !display.IsHolding() && GetUI<UIShop>())) {
            made.push_back(display.Statistics().rastersMade - before);
            offsets.push_back(GetUI<UIShop>()->GetNode()->GetComponentInChildren<ScrollView>()->GetOffset().y);
        }
    });
    UIShop::Show(SHOP_ITEM_TYPE::BOOST);
    Wait(1.5);
    // Guards the front() and back() calls below, since offsets is empty whenever made is.
    ASSERT_FALSE(made.empty());

    // It shows at the top, where it opened, and the scroll down to the boosts is then seen whole.
    const auto end = std::ranges::find(offsets, offsets.back());
    // Counts the frames before the list first stands at its final offset: offsets of 0, 900, 2400,
    // 2400 give 2. The sum below takes one element more, to include the frame that arrives there.
    const auto scrollFrames = end - offsets.begin();
    EXPECT_EQ(offsets.front(), 0);
    EXPECT_GT(offsets.back(), 2000);
    EXPECT_GT(scrollFrames, 20);
    // The list brings some two hundred pictures into view on the way; what the frames make is the farm's below.
    const size_t madeScrolling = std::accumulate(made.begin(), made.begin() + scrollFrames + 1, size_t{0});
    EXPECT_LE(madeScrolling, 40u) << fmt::format("{}", fmt::join(made, " "));
}

} // namespace
