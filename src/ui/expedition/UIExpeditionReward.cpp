/*
 * Plays the opening of an expedition's box, one reward for each accepted tap. SetData loads the
 * reward list, prepares a hidden slot for each reward and starts at LOCK. A tap goes through
 * OnClickBox to ChangeState, which calls TakeOutReward to start the sounds, the chest animation
 * and the flight to the slot. When the last reward is out, a delayed change to COMPLETE swaps the
 * box for the closing view, and the receive button calls the wallet and closes the screen.
 */
#include "ui/expedition/UIExpeditionReward.h"

#include "core/UtilBigInteger.h"
#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "game/contents/ContentExpedition.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"
#include "ui/expedition/UIExpeditionItem.h"

REGISTER_COMPONENT(UIExpeditionRewardItem);
REGISTER_COMPONENT(UIExpeditionReward);

namespace {

// How a reward is drawn, whatever its type. ticketTime is filled for time tickets only and stays
// empty otherwise, which clears the text of an item that is used again.
struct RewardLook {
    Sprite icon;
    std::string name;
    /// Empty for what needs no frame.
    std::string_view padColour;
    std::string ticketTime;
};

RewardLook LookOfTicket(int index)
{
    const TableItemTimeTicket* ticket = Game::Tables().ItemInfo().GetItemTimeTicketInfo(index);
    // An index without a table row gives an empty look, with neither icon nor frame, instead of a
    // null access.
    if (!ticket)
        return {};
    return {Sprite::Load("Icons/Item/time_ticket"), Translate("Shop08"), "blue", FormatTicketTime(ticket->time)};
}

RewardLook LookOfBoost(int index)
{
    const TableItemBoost* boost = Game::Tables().ItemInfo().GetItemBoostInfo(index);
    if (!boost)
        return {};
    // The arguments are numbered, so the multiple comes first in the text: a multiple of 2 gives
    // "x2" and then the translated word.
    return {ResourceLoader::LoadIconItemBoost(boost->icon), Format("x{1} {0}", Translate("Normal01"), boost->multiple),
            "orange"};
}

RewardLook LookOf(const DataExpeditionReward& reward)
{
    switch (reward.type) {
    case EXPEDITION_REWARD_TYPE::COIN: {
        // The reward's value counts seconds of production: at 100 gold per second, a value of 60
        // shows 6000. The rate is the one in force when the slot is filled.
        const std::string gold =
            UtilBigInteger::BigIntegerToString(Game::Wallet().GetProductPerSecond() * reward.value);
        return {Sprite::Load("Icons/Common/gold_pile_2"), Format("{1} {0}", Translate("Normal11"), gold), "gold"};
    }
    case EXPEDITION_REWARD_TYPE::GEM: {
        const std::string count = Translate("Collection_sheep10", reward.value * ContentExpedition::GemsPerRewardValue);
        return {Sprite::Load("Icons/Common/gem_pile_2"), Format("{0} {1}", Translate("Shop06"), count), "violet"};
    }
    case EXPEDITION_REWARD_TYPE::GOODS:
        return {ResourceLoader::LoadIconItemProduct(reward.value), Translate("Collection_goods02"), "green"};
    case EXPEDITION_REWARD_TYPE::TIMETICKET:
        return LookOfTicket(reward.value);
    case EXPEDITION_REWARD_TYPE::BOOST:
        return LookOfBoost(reward.value);
    case EXPEDITION_REWARD_TYPE::ART:
        // No pad colour is given, so the picture is drawn without a frame and at the larger size.
        return {ResourceLoader::LoadSpriteArt(reward.value, true), Translate("Collection_art04")};
    default:
        return {};
    }
}

} // namespace

void UIExpeditionRewardItem::SetData(const DataExpeditionReward& reward, bool isShowLight, bool isShowName)
{
    constexpr float SizeInPad = 104;
    constexpr float SizeAlone = 131;

    const RewardLook look = LookOf(reward);
    const bool hasPad = !look.padColour.empty();
    m_imgPad->SetActive(hasPad);
    if (hasPad)
        m_imgPad->SetSprite(Sprite::Load(Format("Interface/slot_{0}", look.padColour)));
    m_imgIcon->SetSprite(look.icon);
    m_imgIcon->GetNode()->SetSize(Vec2{hasPad ? SizeInPad : SizeAlone});
    m_textTimeticketValue->SetText(look.ticketTime);
    m_textValue->SetText(look.name);
    m_textValue->SetActive(isShowName);
    m_objLight->SetActive(isShowLight);
}

void UIExpeditionReward::OnCreate()
{
    m_btnBox->OnClick.Add({this, &UIExpeditionReward::OnClickBox});
    BindButton(m_btnReceive, {this, &UIExpeditionReward::OnClickReceive});
}

void UIExpeditionReward::SetData(EXPEDITION_TYPE type)
{
    // The list has to be in place before the next two lines, because RewardCount, and through it
    // SlotPosition, reads its size.
    m_rewards = Game::Tables().LocalData().GetListRewardExpedition();
    m_remainRewardCount = RewardCount();
    SetCompleteRewards();
    for (const auto& box : m_imgLockBox)
        box->SetSprite(LoadExpeditionBox(type, false));
    for (const auto& box : m_imgOpenBox)
        box->SetSprite(LoadExpeditionBox(type, true));
    // With no rewards there is nothing to tap out, and LOCK would never be left, so the closing
    // view comes at once.
    ChangeState(m_rewards.empty() ? BOX_STATE::COMPLETE : BOX_STATE::LOCK);
}

void UIExpeditionReward::SetCompleteRewards()
{
    for (int index = 0; index < m_arrayRewardItems.Count(); ++index) {
        UIExpeditionRewardItem& slot = *m_arrayRewardItems[index];
        // Slots start hidden, the filled ones too; FlyToSlot shows each when its reward lands.
        // Slots past the last reward stay hidden.
        slot.SetActive(false);
        if (index < RewardCount()) {
            slot.SetData(*m_rewards.at(index), true, true);
            slot.GetNode()->SetLocalPosition(SlotPosition(index));
        }
    }
}

Vec2 UIExpeditionReward::SlotPosition(int index) const
{
    constexpr float Spacing = 140;
    constexpr float Height = 240;
    // Centres the row on x = 0 for any number of rewards: three stand at -140, 0 and 140, two at
    // -70 and 70.
    return {Spacing * (static_cast<float>(index) - static_cast<float>(RewardCount() - 1) / 2), Height};
}

// Entering OPEN or OPEN_QUICK takes out one reward, so OPEN_QUICK is entered anew for each later
// one, even from itself.
void UIExpeditionReward::ChangeState(BOX_STATE state)
{
    m_state = state;
    const bool isOpening = state == BOX_STATE::OPEN || state == BOX_STATE::OPEN_QUICK;
    m_objLock->SetActive(state == BOX_STATE::LOCK);
    m_animOpenChest->SetActive(isOpening);
    m_objComplete->SetActive(state == BOX_STATE::COMPLETE);
    m_btnBox->SetActive(state != BOX_STATE::COMPLETE);
    if (isOpening)
        TakeOutReward(state == BOX_STATE::OPEN_QUICK);
    // Comes after TakeOutReward, which lowers the count, so the label shows what is still in the
    // box.
    m_textRewardCount->SetText(std::to_string(m_remainRewardCount));
    m_objCount->SetActive(m_remainRewardCount > 0);
}

void UIExpeditionReward::TakeOutReward(bool isQuick)
{
    constexpr double CompleteDelay = 0.5;
    // Rewards leave in list order: with three in all, the remaining counts 3, 2 and 1 give the
    // indices 0, 1 and 2. A remaining count of 0 would point past the end, which the check in
    // OnClickBox prevents.
    const int index = RewardCount() - m_remainRewardCount;
    StartRoutine(PlayOpenSounds(isQuick));
    m_animOpenChest->Play(isQuick ? "ExpeditionBoxOpenQuickAniamation" : "ExpeditionBoxOpenAniamation");
    m_openStartTime = Time::RealTime();
    m_rewardItem->SetData(*m_rewards.at(index), false, false);
    StartRoutine(FlyToSlot(index, isQuick));
    if (--m_remainRewardCount == 0)
        After(CompleteDelay, {this, [this] { ChangeState(BOX_STATE::COMPLETE); }});
}

Routine UIExpeditionReward::PlayOpenSounds(bool isQuick)
{
    constexpr double RattleSeconds = 0.5;
    constexpr double LidSeconds = 0.2;
    // In a full opening the item sound comes after 0.5 + 0.2 = 0.7 seconds, just when FlyToSlot
    // brings the reward out.
    if (!isQuick)
        co_await Seconds(RattleSeconds);
    PlaySound(SoundSFXType::ChestOpen);
    co_await Seconds(LidSeconds);
    PlaySound(SoundSFXType::ChestGetItem);
}

Routine UIExpeditionReward::FlyToSlot(int index, bool isQuick)
{
    constexpr double OpeningSeconds = 0.7;
    constexpr float FlightSeconds = 0.2f;
    constexpr float StartScale = 0.5f;
    constexpr Vec2 InsideBox{0, -100};

    // Hides the flying item, which already has its new picture, until the lid is up.
    m_rewardItem->SetActive(false);
    if (!isQuick)
        co_await Seconds(OpeningSeconds);
    // It may still be active from the previous reward, and switching on an active node would
    // change nothing.
    m_objAppearParticle->SetActive(false);
    m_objAppearParticle->SetActive(true);

    Node* item = m_rewardItem->GetNode();
    item->SetActive(true);
    item->SetLocalPosition(InsideBox);
    item->SetScale(StartScale);
    Tween::LocalMove(item, SlotPosition(index), FlightSeconds).SetEase(Ease::Linear);
    Tween::Scale(item, 1, FlightSeconds).SetEase(Ease::Linear);
    co_await Seconds(FlightSeconds);

    // The slot takes over at the same position, so the reward seems to land there and gains its
    // name and light.
    item->SetActive(false);
    if (UIExpeditionRewardItem* slot = m_arrayRewardItems[index])
        slot->SetActive(true);
}

void UIExpeditionReward::OnClickBox()
{
    constexpr double AfterOpening = 0.9;
    constexpr double AfterQuickOpening = 0.5;
    // After the last reward the box stays visible until the delayed COMPLETE, and taps in that
    // time do nothing.
    if (m_remainRewardCount == 0)
        return;
    const double sinceOpening = Time::RealTime() - m_openStartTime;
    // The first tap needs no wait. Later ones must let the last opening finish: 0.6 seconds after
    // a full opening a tap is ignored, but after a quick one it counts. The 0.9 covers the 0.7 of
    // opening and 0.2 of flight, so the one flying item is not reused in mid-air.
    if (m_state == BOX_STATE::LOCK)
        ChangeState(BOX_STATE::OPEN);
    else if (sinceOpening > (m_state == BOX_STATE::OPEN ? AfterOpening : AfterQuickOpening))
        ChangeState(BOX_STATE::OPEN_QUICK);
}

void UIExpeditionReward::OnClickReceive()
{
    Game::Wallet().AllTransitionStorageGem(true);
    Game::Wallet().AllTransitionStorageGold(true);
    CloseSelf();
}
