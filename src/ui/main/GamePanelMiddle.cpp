/*
 * Drives the side buttons of the main screen: which are shown, greyed or badged, and what a click
 * on them opens. Initialize has to run first; it binds the buttons, subscribes to the notices and
 * then draws the first state itself, since notices tell only of later changes. From then on the
 * notices, the close callbacks of opened screens and two endless routines keep the panel current.
 * Progress stays in the game systems, which are asked again on each refresh.
 */
#include "ui/main/GamePanelMiddle.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepdog.h"
#include "engine/resources/Templates.h"
#include "game/contents/ContentAchievement.h"
#include "game/contents/ContentDailyAd.h"
#include "game/contents/ContentExpedition.h"
#include "game/contents/ContentShop.h"
#include "game/contents/ContentWildFamilySheep.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemRoot.h"
#include "game/units/events/ArtistNormal.h"
#include "game/units/wild/UnitWild.h"
#include "game/units/wild/UnitWildFamilySheep.h"
#include "shell/screens/ManagerUI.h"
#include "ui/common/Durations.h"
#include "ui/expedition/UIExpedition.h"
#include "ui/main/UIGame.h"
#include "ui/quests/UIAchievement.h"
#include "ui/quests/UIQuest.h"
#include "ui/quests/UIQuestArt.h"
#include "ui/quests/UIResearchList.h"
#include "ui/rewards/UIDailyADReward.h"
#include "ui/shop/UIPiecesGemShop.h"
#include "ui/shop/UIShop.h"
#include "ui/units/UIUnitSkill.h"
#include "ui/upgrade/NoticeHelpFactoryUpgrade.h"

REGISTER_COMPONENT(GamePanelMiddle);

using enum ButtonContentType;

namespace {

constexpr double DailyAdStepSeconds = 0.5;
constexpr double CameraStepSeconds = 0.25;
/// In world units: this near to an end of the farm, the camera counts as being there.
constexpr float CameraEndMargin = 0.1f;
// Compared with the map index: 3 still passes, and from 4 on the art quest button stays hidden
// whatever the quest's state.
constexpr int FarmsWithArtQuest = 4;

MoveCamera& FarmCamera()
{
    // Precondition: the root already holds its camera.
    return *Game::Root().GetMoveCamera();
}

/// The visitor itself, peeking over a bush: the side picture bears the name of its row's picture.
Sprite VisitorIcon(const DataWildAnimal& visitor)
{
    // Stays null when the visitor's index has no row in its table, and the caller then gets an
    // empty sprite. A row whose image is "fox" leads to "Main/fox".
    const std::string* image = nullptr;
    if (visitor.IsSheep()) {
        if (const TableSheep* row = Game::Tables().SheepInfo().GetSheepInfo(visitor.m_unitIndex))
            image = &row->image;
    } else if (const TableSheepdog* row = Game::Tables().SheepdogInfo().GetWildAnimal(visitor.m_unitIndex)) {
        image = &row->image;
    }
    return image ? Sprite::Load("Main/" + *image) : Sprite{};
}

bool HasSkilledUnit()
{
    DataGroupSave& save = Game::Save();
    return save.IsExistManagerUnit() || save.IsExistSheepdogUnit() || save.IsExistWildAnimalUnit();
}

} // namespace

void GamePanelMiddle::Initialize(UIGame& ui)
{
    // Has to be set before the refreshes below, as the daily bonus and the art quest go through
    // Reveal, which plays its chime through m_ui.
    m_ui = &ui;
    m_questCompleteBox->Init(UICompleteContents::CONTENTS_TYPE::QUEST);
    m_researchCompleteBox->Init(UICompleteContents::CONTENTS_TYPE::RESEARCH);
    m_achievementCompleteBox->Init(UICompleteContents::CONTENTS_TYPE::ACHIEVEMENT);
    BindButtons();
    Listen();
    InitializeEvents();

    RefreshQuestBadge();
    RefreshResearchBadge();
    RefreshAchievementBadge();
    RefreshExpeditionBadge();
    RefreshGemPieces();
    RefreshDailyBonus();
    RefreshQuestArt();
    // Called by hand to give the daily ad badge its first state, without waiting for a reset.
    OnDailyReset();
    // Set directly and not through Reveal, so a button that the player has already earned appears
    // without the chime.
    FindButton(UnitSkill)->SetActive(HasSkilledUnit());
    StartRoutine(CountDownDailyAd());
    StartRoutine(FollowCamera());
}

void GamePanelMiddle::BindButtons()
{
    BindButton(FindButton(Quest), {this, &GamePanelMiddle::OnClickQuest});
    BindButton(FindButton(Research), {this, &GamePanelMiddle::OnClickResearch});
    BindButton(FindButton(ACHIEVEMENT), {this, &GamePanelMiddle::OnClickAchievement});
    BindButton(FindButton(PIECESGEM), {this, &GamePanelMiddle::OnClickGemPieces});
    BindButton(FindButton(Exploration), {this, &GamePanelMiddle::OnClickExpedition});
    BindButton(FindButton(Daily), {this, &GamePanelMiddle::OnClickDailyBonus});
    BindButton(FindButton(QuestArt), {this, &GamePanelMiddle::OnClickQuestArt});
    BindButton(FindButton(DailyAd), [] { OpenUI<UIDailyADReward>(); });
    BindButton(FindButton(UnitSkill), [] { OpenUI<UIUnitSkill>(); });
    // The position is asked for at the click, not when the button is bound.
    BindButton(FindButton(WildAnimal),
               [] { FarmCamera().MoveToWorldPosition(Game::InGame().GetWildAnimalAreaEndPosition()); });
    BindButton(m_buttonUp, [] { FarmCamera().MoveToTop(); });
    BindButton(m_buttonDown, [] { FarmCamera().MoveToBottom(); });
}

void GamePanelMiddle::Listen()
{
    GameSystemNotice& notice = Game::Notice();
    ListenWhileActive(notice.NoticeChangeUIGameButtonContentAlert, this, &GamePanelMiddle::SetButtonActiveNoticeIcon);
    ListenWhileActive(notice.NoticeChangeQuest, this, &GamePanelMiddle::RefreshQuestBadge);
    ListenWhileActive(notice.NoticeChangeResearchPoint, this, &GamePanelMiddle::RefreshResearchBadge);
    ListenWhileActive(notice.NoticeChangeAlertAchievement, this, &GamePanelMiddle::RefreshAchievementBadge);
    ListenWhileActive(notice.NoticeChangeGemPieces, this, &GamePanelMiddle::RefreshGemPieces);
    ListenWhileActive(notice.NoticeChangeDailyBonus, this, &GamePanelMiddle::RefreshDailyBonus);
    ListenWhileActive(notice.NoticeChangeExpeditionAlert, this, &GamePanelMiddle::RefreshExpeditionBadge);
    ListenWhileActive(notice.NoticeChangeExpedition, this, &GamePanelMiddle::OnChangeExpeditionState);
    ListenWhileActive(notice.NoticeChangeQuestArt, this, &GamePanelMiddle::RefreshQuestArt);
    ListenWhileActive(notice.NoticeBuyManagerUnit, this, &GamePanelMiddle::OnBuyUnit);
    ListenWhileActive(notice.NoticeHelpFactoryUpgrade, this, &GamePanelMiddle::ShowFactoryUpgradeHelp);
    ListenWhileActive(notice.NoticeChangeWildAnimalState, this, &GamePanelMiddle::OnWildAnimal);
    ListenWhileActive(notice.NoticeChangeWildFamilySheepState, this, &GamePanelMiddle::OnFamilySheep);
    // Subscribed at the daily ad content itself, so ListenWhileActive does not govern it as it
    // does the notices above.
    Game::Contents().DailyAD().AddEventDailyReset({this, &GamePanelMiddle::OnDailyReset});
}

void GamePanelMiddle::SetButtonActiveNoticeIcon(ButtonContentType type, ContentNoticeType look)
{
    // A type without a button in this panel is passed over. The refreshes use FindButton's result
    // untested, so the types they name must have a button here.
    if (SideButton* button = FindButton(type))
        button->Badge().SetLook(look);
}

ContentNoticeType GamePanelMiddle::GetCurrentButtonActiveNoticeIconState(ButtonContentType type) const
{
    const SideButton* button = FindButton(type);
    // A type without a button also answers Inactive, so a caller cannot tell it from a button
    // whose badge has that look.
    return button ? button->Badge().GetLook() : ContentNoticeType::Inactive;
}

/// Shows a button with the chime, or hides it.
void GamePanelMiddle::Reveal(SideButton& button, bool isShown)
{
    // The chime sounds on each call with true, even if the button is already visible. A caller
    // that wants it only for a real appearance has to check beforehand.
    if (isShown)
        m_ui->PlayAppearIconSound();
    button.SetActive(isShown);
}

// Quests, research and achievements

void GamePanelMiddle::GreyFinishedContents()
{
    // Only the quest test is negated: it is true while there is still a quest to do, whereas the
    // other two are true once everything is done. The click handlers use the same tests to choose
    // between the screen and the complete box, so look and click have to change together.
    FindButton(Quest)->SetGreyed(!Game::Progress().CheckCurrentQuestOrder());
    FindButton(Research)->SetGreyed(Game::Progress().CheckCompletedResearchUpgrade());
    FindButton(ACHIEVEMENT)->SetGreyed(Game::Contents().Achievement().IsAllCompleteAchievement());
}

void GamePanelMiddle::RefreshQuestBadge()
{
    // With no quest left the second test is not run, and the badge goes off.
    FindButton(Quest)->Badge().Show(Game::Progress().CheckCurrentQuestOrder() &&
                                    Game::Progress().CheckCurrentQuestCompleted());
}

void GamePanelMiddle::RefreshResearchBadge()
{
    FindButton(Research)->Badge().Show(Game::Progress().CheckAvailableResearchUpgrade());
}

void GamePanelMiddle::RefreshAchievementBadge()
{
    // This alert is a flag kept in the local data, unlike the quest and research badges, which are
    // worked out from the progress on each call.
    FindButton(ACHIEVEMENT)->Badge().Show(Game::Tables().LocalData().GetAlertAchievement());
}

void GamePanelMiddle::OnClickQuest()
{
    if (!Game::Progress().CheckCurrentQuestOrder()) {
        m_questCompleteBox->Show();
        return;
    }
    OpenUI<UIQuest>()->AddOnClose({this, [this] {
                                       // The quest may have been finished while the screen was
                                       // open, so both the badge and the grey look are judged
                                       // again.
                                       RefreshQuestBadge();
                                       GreyFinishedContents();
                                   }});
}

void GamePanelMiddle::OnClickResearch()
{
    if (Game::Progress().CheckCompletedResearchUpgrade()) {
        m_researchCompleteBox->Show();
        return;
    }
    OpenUI<UIResearchList>()->AddOnClose({this, [this] {
                                              // Switched off without asking whether an upgrade is
                                              // still available: having opened the list is enough.
                                              // The next change of research points judges it
                                              // again.
                                              FindButton(Research)->Badge().Show(false);
                                              GreyFinishedContents();
                                          }});
}

void GamePanelMiddle::OnClickAchievement()
{
    if (Game::Contents().Achievement().IsAllCompleteAchievement()) {
        m_achievementCompleteBox->Show();
        return;
    }
    // Only the grey look is renewed here; the badge follows its own notice.
    OpenUI<UIAchievement>()->AddOnClose({this, &GamePanelMiddle::GreyFinishedContents});
}

// Gems

/// Until the box has been introduced it is there unseen, as the first pieces need a place to fly to.
void GamePanelMiddle::RefreshGemPieces()
{
    const bool isIntroduced = Game::Save().GetOpenContentState(OpenContentType::RepairGemShopGuide);
    // Opacity hides only the picture, so touches are turned off along with it; otherwise an unseen
    // button could still open the gem shop.
    FindButton(PIECESGEM)->GetNode()->SetOpacity(isIntroduced ? 1 : 0);
    FindButton(PIECESGEM)->GetNode()->SetIgnoresTouches(!isIntroduced);

    const TableShopPiecesGem* chest = Game::Contents().Shop().GetTableShopPiecesGem();
    // This only ever switches the badge on. With a minCount of 10, the tenth piece lights it,
    // while 9 pieces leave it as it was; OnClickGemPieces puts it out.
    if (chest && Game::Wallet().GetGemPieces() >= chest->minCount)
        FindButton(PIECESGEM)->Badge().Show(true);
}

void GamePanelMiddle::SetGemRepairBoxIcon(bool isOpen)
{
    FindButton(PIECESGEM)->Icon().SetSprite(Sprite::Load(isOpen ? "Main/gem_box_open" : "Main/gem_box"));
}

void GamePanelMiddle::OnClickGemPieces()
{
    UIPiecesGemShop::Show();
    FindButton(PIECESGEM)->Badge().Show(false);
    // The alert is held in the local data as well as on the badge, so both are cleared together.
    Game::Tables().LocalData().SetAlertPiecesGemShop(false);
}

void GamePanelMiddle::RefreshDailyBonus()
{
    const SHOP_ADS_GET_GEM_STATE state = Game::Progress().GetAdsGetGemState();
    // Any state other than these two hides the button and puts its badge out.
    const bool isOnOffer = state == SHOP_ADS_GET_GEM_STATE::DAILY_FREE || state == SHOP_ADS_GET_GEM_STATE::ENABLE_ADS;
    Reveal(*FindButton(Daily), isOnOffer);
    FindButton(Daily)->Badge().Show(isOnOffer);
}

void GamePanelMiddle::OnClickDailyBonus()
{
    // Opening the shop does not yet take the offer, so the badge is calmed and not removed.
    // RefreshDailyBonus removes it when the offer is gone.
    FindButton(Daily)->Badge().Calm();
    UIShop::Show(SHOP_ITEM_TYPE::GEM);
}

// Daily ads

void GamePanelMiddle::RefreshDailyAd()
{
    ContentDailyAd& dailyAd = Game::Contents().DailyAD();
    const TimeSpan untilReset = dailyAd.GetNextTime() - DateTime::Now();
    const bool hasReward = dailyAd.CheckHasReward();
    // The button is either open for a press and without a time, or locked and showing how long it
    // is until the reset. With the reset at 24:00 and no reward left at 22:30, it shows an hour
    // and a half.
    FindButton(DailyAd)->SetInteractable(hasReward);
    FindButton(DailyAd)->SetTimerText(hasReward ? "" : FormatClock(untilReset));
}

void GamePanelMiddle::OnDailyReset()
{
    // Asks for the reward and does not take it for granted, because Initialize calls this too,
    // when the day's rewards may already be used up.
    FindButton(DailyAd)->Badge().Show(Game::Contents().DailyAD().CheckHasReward());
}

void GamePanelMiddle::OnChangeUIStateDailyAd(bool isOpen)
{
    // Opening counts as having seen the alert. Closing redraws the lock and the time at once, not
    // at the next step of the countdown, and leaves the badge alone.
    if (isOpen)
        FindButton(DailyAd)->Badge().Show(false);
    else
        RefreshDailyAd();
}

Routine GamePanelMiddle::CountDownDailyAd()
{
    while (true) {
        RefreshDailyAd();
        // The wait hands control back to the game; without it this endless loop would never let
        // the frame finish. The polling also unlocks the button soon after a reward becomes
        // available.
        co_await Seconds(DailyAdStepSeconds);
    }
}

// Expeditions, art, skills and visitors

void GamePanelMiddle::RefreshExpeditionBadge()
{
    FindButton(Exploration)->Badge().Show(Game::Contents().Expedition().GetExpeiditionAlert());
}

void GamePanelMiddle::OnChangeExpeditionState()
{
    // A change that comes while the button is not active in the hierarchy plays nothing.
    if (!ClipsOf(Exploration).IsActiveInHierarchy())
        return;
    // Asks about any expedition, so when one of two returns the clip goes on, and "none" takes
    // over only after the last.
    const bool isUnderWay = Game::Contents().Expedition().GetIsAnyLeavingExpedition();
    ClipsOf(Exploration).Play(isUnderWay ? "LeavingExpeditionAnimation" : "none");
}

void GamePanelMiddle::OnClickExpedition()
{
    FindButton(Exploration)->Badge().Calm();
    OpenUI<UIExpedition>();
}

void GamePanelMiddle::RefreshQuestArt()
{
    using enum QUEST_ART_STATE;
    const QUEST_ART_STATE state = Game::Farm().GetCurrentMapData()->m_questArtState;
    // The button covers the whole run of the quest, from its offer to its completion, while the
    // badge is kept for the completed state alone.
    const bool isRunning = state == ENABLE_QUEST || state == ACCEPT_QUEST || state == COMPLETE_QUEST;
    Reveal(*FindButton(QuestArt), isRunning && Game::Data().GetMapIndex() < FarmsWithArtQuest);
    FindButton(QuestArt)->Badge().Show(state == COMPLETE_QUEST);
}

void GamePanelMiddle::OnClickQuestArt()
{
    const auto* artist = Game::Maker().GetEventUnit<ArtistNormal>();
    // While the quest is merely on offer and the artist is on the farm, the click leads the camera
    // to the artist. Once it is accepted, or with no artist there, the quest screen opens.
    if (artist && Game::Farm().GetCurrentMapData()->m_questArtState == QUEST_ART_STATE::ENABLE_QUEST) {
        FarmCamera().MoveToWorldPosition(artist->GetNode()->GetPosition());
        return;
    }
    OpenUI<UIQuestArt>();
}

void GamePanelMiddle::OnBuyUnit()
{
    // Later purchases find the button already there; without this test each of them would sound
    // the chime again.
    if (!FindButton(UnitSkill)->IsActiveSelf())
        Reveal(*FindButton(UnitSkill), true);
}

void GamePanelMiddle::OnWildAnimal(EventWildAnimalState state, UnitWild* visitor)
{
    // The visitor is read only for Appear, so that state must come with a unit; Leave makes no use
    // of it. Other states leave the button as it is.
    if (state == EventWildAnimalState::Appear)
        ShowWildVisitor(VisitorIcon(visitor->GetData()));
    else if (state == EventWildAnimalState::Leave)
        HideWildVisitor();
}

void GamePanelMiddle::OnFamilySheep(EventWildFamilySheepState state, UnitWildFamilySheep* /*visitor*/)
{
    // Family sheep and wild animals share one button, so whichever appeared last sets its picture.
    if (state == EventWildFamilySheepState::Appear)
        ShowWildVisitor(ContentWildFamilySheep::GetSpriteFamilyIcon());
    else if (state == EventWildFamilySheepState::Leave)
        HideWildVisitor();
}

void GamePanelMiddle::ShowWildVisitor(Sprite icon)
{
    // The picture is changed before the button is shown, so the previous visitor is not seen for a
    // moment.
    FindButton(WildAnimal)->Icon().SetSprite(icon);
    Reveal(*FindButton(WildAnimal), true);
    FindButton(WildAnimal)->Badge().Show(true);
}

void GamePanelMiddle::HideWildVisitor()
{
    FindButton(WildAnimal)->SetActive(false);
    FindButton(WildAnimal)->Badge().Show(false);
}

void GamePanelMiddle::ShowFactoryUpgradeHelp()
{
    // A notice that is still held is not doubled, and the saved HelpNeverAgain state keeps new
    // ones from being made.
    if (m_noticeHelpFactoryUpgrade || Game::Save().GetOpenContentState(OpenContentType::HelpNeverAgain))
        return;
    m_noticeHelpFactoryUpgrade =
        Templates::Instantiate<NoticeHelpFactoryUpgrade>("NoticeHelpFactoryUpgrade", m_transformNoticeParent);
}

/// Offers the way to whichever end of the farm the camera is not at.
Routine GamePanelMiddle::FollowCamera()
{
    while (true) {
        // Heights run from 0 at the top down to the limit at the bottom. With a limit of -20, a
        // camera at 0 gets only the down button, at -10 both, and at -19.95 only the up button,
        // since that is within the margin of the end. If the limit is 0, neither is shown.
        const float height = FarmCamera().GetNode()->GetLocalPosition().y;
        m_buttonUp->SetActive(height < -CameraEndMargin);
        m_buttonDown->SetActive(height > FarmCamera().GetLimitPosition().y + CameraEndMargin);
        co_await Seconds(CameraStepSeconds);
    }
}
