/*
 * Shows the farm's main screen in several conditions, and the upgrade popups of pen and factory at
 * an ordinary and at the top level. The main screen is already up when a scene's body runs, so
 * those scenes only change the game around it. The popup scenes put level and reward in place
 * first, then call SetUpgradeData to fill the popup.
 */
#include "data/ManagerData.h"
#include "game/contents/ContentGameEvent.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "playtest/Gallery.h"
#include "shell/screens/ManagerUI.h"
#include "ui/main/UIGame.h"
#include "ui/upgrade/UIFactoryUpgrade.h"
#include "ui/upgrade/UISheepfoldUpgrade.h"

GALLERY_SCENE(UIGame, .start = Start::Farm) {}

/// Everything that can show at once.
GALLERY_SCENE(UIGame_crowded)
{
    using enum EventContentType;
    Game::Items().AddADBoostTime(30 * 3600);
    // Adds a thousand times the gold held on top of it, so 500 becomes 500,500.
    Game::Wallet().AddGold(Game::Wallet().GetGold() * 1000);
    for (const EventContentType kind : {EventMole, EventMusician, EventEmergency, EventTreasureHunt})
        Game::Contents().GameEvent().StartEventContent(kind, true);
    // Runs last and forces each side button and its badge on, whatever the events left them at.
    for (SideButton* button : GetUI<UIGame>()->GetNode()->GetComponentsInChildren<SideButton>()) {
        button->SetActive(true);
        button->Badge().Show(true);
    }
}

GALLERY_SCENE(UIGame_notices)
{
    ContentGameEvent& events = Game::Contents().GameEvent();
    events.SetEventEmergencyTarget(Game::Wallet().GetGold() * 1000);
    events.SetStampEventEmergency(3);
    Game::Notice().NoticeEventContents.SendEventNotice(EventContentType::EventEmergency, true, {true});
    // The flag against further help is cleared first, so that it cannot hold back the factory
    // notice.
    Game::Save().SetOpenContentState(OpenContentType::HelpNeverAgain, false);
    Game::Notice().NoticeHelpFactoryUpgrade.SendEventNotice();
}

GALLERY_SCENE(UISheepfoldUpgrade)
{
    OpenUI<UISheepfoldUpgrade>()->SetUpgradeData(3);
    driver.TapLabel("x10");
}

GALLERY_SCENE(UIFactoryUpgrade)
{
    OpenUI<UIFactoryUpgrade>()->SetUpgradeData({});
}

/// At the top level nothing is left to buy or to earn.
GALLERY_SCENE(UISheepfoldUpgrade_max)
{
    StructureSheepfold& pen = *Game::Maker().GetSheepfold(3);
    pen.GetData()->m_level = pen.GetMaxLevel();
    // With the level at its maximum, index -1 says that no upgrade reward is left either.
    pen.GetData()->m_rewardUpgradeIndex = -1;
    OpenUI<UISheepfoldUpgrade>()->SetUpgradeData(3);
}

GALLERY_SCENE(UIFactoryUpgrade_max)
{
    StructureFactory& factory = *Game::Maker().GetFactory();
    factory.GetData()->m_level = factory.GetMaxLevel();
    factory.GetData()->m_upgradeRewardIndex = -1;
    OpenUI<UIFactoryUpgrade>()->SetUpgradeData({});
}

GALLERY_SCENE(UIGame_tab)
{
    driver.Tap("TabInventory");
}

/// A side button whose content is finished answers with a toast.
GALLERY_SCENE(UIGame_finished)
{
    // The condition does the work: each call moves on to the next quest, and the loop ends when
    // there is none.
    while (Game::Progress().SetNextQuestOrder())
        continue;
    driver.Tap("m_buttonQuest");
}
