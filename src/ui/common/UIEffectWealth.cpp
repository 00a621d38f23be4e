/*
 * Turns a reward into icons that fly across the interface, its amount moving as they land. Each
 * Show function of UIEffectWealth first books the reward as pending, then describes how to deliver
 * a share, launch an icon and find the default target. Prepare opens the overlay or settles
 * everything on the spot. The launch functions take one Flight per icon from FlightOf; impacts
 * come back through Land, and the end of the last icon through OnEventEffectEnd, which closes the
 * overlay. The wild unit's screen flies a single icon and shares only that ending.
 */
#include "ui/common/UIEffectWealth.h"

#include "engine/resources/Templates.h"
#include "game/Game.h"
#include "game/contents/ContentSkin.h"
#include "game/effects/EffectsForUI.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemPool.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"
#include "ui/main/UIGame.h"

REGISTER_COMPONENT(UIEffectWealth);
REGISTER_COMPONENT(UIEffectGetWildUnit);

namespace {

constexpr float LaunchInterval = 0.01f;
constexpr float LabelDelay = 0.1f;
constexpr Vec2 LabelOffset{0, -0.5f};

template <class Effect>
Effect* Make(Node* parent)
{
    return Templates::Instantiate<Effect>(ResourceLoader::LoadGameEffect<Effect>(), parent);
}

template <class Effect, class... Details>
void Start(Effect* effect, const Details&... details)
{
    if (effect)
        effect->SetEffect(details...);
}

/// Pooled icons must outlive the screen that sends them.
Node* EffectLayer()
{
    return Managers::UI()->GetLayerParent(DisplayLayerType::Local_Effect);
}

} // namespace

void FlightScreen::Begin(Callback<> onEnd, bool isUseScreenLock)
{
    m_eventEffectEnd = std::move(onEnd);
    m_objScreenLock->SetActive(isUseScreenLock);
}

void FlightScreen::OnEventEffectEnd()
{
    if (IsOpen())
        std::exchange(m_eventEffectEnd, {})();
    // Checked again because the callback may itself have closed this screen.
    if (IsOpen())
        CloseSelf();
}

void UIEffectWealth::ShowGoldEffect(const BigInteger& gold, Swarm swarm)
{
    Game::Wallet().AddStorageGold(gold);
    // Delivering books a negative amount, which takes the share back out of the pending storage.
    Reward reward{.amount = gold,
                  .deliver = [](const BigInteger& share) { Game::Wallet().AddStorageGold(-share); },
                  .launch = [](Node* parent, Flight flight) { Start(Make<EffectGoldForUI>(parent), flight); },
                  .home = Home::GoldCounter,
                  .lastTakesRest = true};
    if (UIEffectWealth* screen = Prepare(std::move(reward), std::move(swarm))) {
        screen->SetLabel("Icons/Common/gold");
        screen->StartRoutine(screen->LaunchOneByOne(SoundSFXType::Coin_gathering, 0.5f, 0));
    }
}

void UIEffectWealth::ShowGemEffect(int gems, int storageGem, Swarm swarm)
{
    // Only storageGem is added, but the icons deliver all of gems: with 50 gems of which 20 are
    // new, the other 30 must already be pending.
    Game::Wallet().AddStorageGem(storageGem);
    const float delay = swarm.delay;
    Reward reward{.amount = gems,
                  .deliver = [](const BigInteger& share) { Game::Wallet().AddStorageGem(-share.ToInt()); },
                  .launch = [](Node* parent, Flight flight) { Start(Make<EffectGemForUI>(parent), flight); },
                  .home = Home::GemCounter,
                  .audibleEvery = 2,
                  .lastTakesRest = true};
    if (UIEffectWealth* screen = Prepare(std::move(reward), std::move(swarm))) {
        screen->SetLabel("Icons/Common/gem");
        screen->StartRoutine(screen->LaunchOneByOne(SoundSFXType::Gem_gathering, 1, delay));
    }
}

void UIEffectWealth::ShowEffectItemBoost(int boostIndex, int itemCount, std::string iconName, Swarm swarm)
{
    Game::Items().AddStorageItemBoost(boostIndex, itemCount);
    const auto deliver = [boostIndex](const BigInteger& share) {
        Game::Items().AddStorageItemBoost(boostIndex, -share.ToInt());
    };
    // The pooled icon ignores the parent it is offered and goes to the effect layer instead.
    const auto launch = [iconName](Node*, Flight flight) {
        Start(Game::Pool().GetEffectItemBoostForUI(EffectLayer()), iconName, flight);
    };
    if (UIEffectWealth* screen = Prepare({itemCount, deliver, launch, Home::InventoryTab}, std::move(swarm)))
        screen->LaunchAtOnce();
}

void UIEffectWealth::ShowEffectItemTimeTicket(int timeTicketIndex, int itemCount, int minutes, Swarm swarm)
{
    Game::Items().AddStorageItemTimeTicket(timeTicketIndex, itemCount);
    const auto deliver = [timeTicketIndex](const BigInteger& share) {
        Game::Items().AddStorageItemTimeTicket(timeTicketIndex, -share.ToInt());
    };
    const auto launch = [minutes](Node*, Flight flight) {
        Start(Game::Pool().GetEffectItemTimeTicketForUI(EffectLayer()), minutes, flight);
    };
    if (UIEffectWealth* screen = Prepare({itemCount, deliver, launch, Home::InventoryTab}, std::move(swarm)))
        screen->LaunchAtOnce();
}

void UIEffectWealth::ShowEffectProductionPoint(int productionPoint, Swarm swarm)
{
    Game::Contents().Skin().AddStorageProductionPoint(productionPoint);
    const auto deliver = [](const BigInteger& share) {
        Game::Contents().Skin().AddStorageProductionPoint(-share.ToInt());
    };
    const auto launch = [](Node*, Flight flight) {
        Start(Game::Pool().GetEffectProductionPointForUI(EffectLayer()), flight);
    };
    // This reward doesn't use the caller's delay, so the wait at the start of LaunchOneByOne is
    // cleared.
    swarm.delay = 0;
    Reward reward{productionPoint, deliver, launch, Home::CollectionTab};
    reward.audibleEvery = 2;
    if (UIEffectWealth* screen = Prepare(std::move(reward), std::move(swarm)))
        screen->StartRoutine(screen->LaunchOneByOne(SoundSFXType::Gem_gathering, 1, 0));
}

UIEffectWealth* UIEffectWealth::Prepare(Reward reward, Swarm swarm)
{
    auto* screen = swarm.count > 0 ? OpenUI<UIEffectWealth>(OpenOptions::Effect()) : nullptr;
    // With no icons or no screen, the reward is delivered in full and the caller's onEnd still
    // runs, so callers needn't handle this case.
    if (!screen) {
        if (reward.amount > 0)
            reward.deliver(reward.amount);
        swarm.onEnd();
        return nullptr;
    }
    if (swarm.target == Vec2{0})
        swarm.target = PositionOf(reward.home);
    // onEnd is copied here, since swarm is moved as a whole further down.
    screen->Begin(swarm.onEnd, swarm.isUseScreenLock);
    // Must be read before reward is moved away on the next step.
    screen->m_rest = reward.amount;
    screen->m_reward = std::move(reward);
    screen->m_swarm = std::move(swarm);
    return screen;
}

Vec2 UIEffectWealth::PositionOf(Home home)
{
    const UIGame* screen = GetUI<UIGame>();
    // Without the main screen there is no counter to aim at, and the icons fly to the origin.
    if (!screen)
        return {0, 0};
    switch (home) {
    case Home::GoldCounter:
        return screen->GetGoldPosition()->GetPosition();
    case Home::GemCounter:
        return screen->GetGemPosition()->GetPosition();
    case Home::InventoryTab:
        return screen->GetInventoryPosition()->GetPosition();
    case Home::CollectionTab:
        return screen->GetCollectionPosition()->GetPosition();
    }
    return {0, 0};
}

void UIEffectWealth::SetLabel(std::string_view iconPath)
{
    m_imageIcon->SetSprite(Sprite::Load(iconPath));
    m_textAmount->SetText(m_swarm.text);
    // Reads the start from m_swarm, so it must run after Prepare has filled it.
    m_animatorAmount->GetNode()->SetPosition(m_swarm.start + LabelOffset);
}

Routine UIEffectWealth::LaunchOneByOne(SoundSFXType sound, float volume, float iconDelay)
{
    co_await Seconds(m_swarm.delay);
    PlaySound(sound, volume);
    for (int index = 0; index < m_swarm.count; ++index) {
        Flight flight = FlightOf(index);
        flight.delay = iconDelay;
        // The last icon is heard even when its index falls between the audible ones.
        flight.isMute = flight.isMute && !flight.isLast;
        m_reward.launch(m_transformBase, std::move(flight));
        co_await Seconds(LaunchInterval);
    }
    co_await Seconds(LabelDelay);
    // Played only after every icon has been launched, and only when there is an amount to show.
    if (!m_textAmount->GetText().empty())
        m_animatorAmount->Play("Effect");
}

void UIEffectWealth::LaunchAtOnce()
{
    for (int index = 0; index < m_swarm.count; ++index)
        m_reward.launch(m_transformBase, FlightOf(index));
}

Flight UIEffectWealth::FlightOf(int index)
{
    const bool isLast = index == m_swarm.count - 1;
    return {.start = m_swarm.start,
            .target = m_swarm.target,
            .spread = m_swarm.spread,
            .isMute = index % m_reward.audibleEvery != 0,
            .isLast = isLast,
            .onImpact = {this, [this, isLast] { Land(isLast); }},
            .onEnd = isLast ? Callback<>(this, &UIEffectWealth::OnEventEffectEnd) : Callback<>()};
}

void UIEffectWealth::Land(bool isLast)
{
    // Once the reward has run out, later icons land without effect. After the screen closes,
    // nothing more is moved and the remainder stays pending.
    if (m_rest <= 0 || !IsOpen())
        return;
    // The minimum of 1 covers rewards smaller than the swarm: 3 gems on 15 icons give a share of
    // 1, so the first three to land deliver and the rest find nothing left.
    const BigInteger share = std::max<BigInteger>(m_reward.amount / m_swarm.count, 1);
    // For 50 gems on 15 icons the share is 3: fourteen icons move 42 and the last takes the
    // remaining 8. Without lastTakesRest, 10 items on 4 icons move 2 each and leave 2 pending.
    const BigInteger moved = isLast && m_reward.lastTakesRest ? m_rest : std::min(share, m_rest);
    m_rest -= moved;
    m_reward.deliver(moved);
}

void UIEffectGetWildUnit::ShowEffectWildUnit(WildAnimalType type, int unitIndex, Vec2 start, Vec2 target,
                                             Callback<> onEnd, bool isUseScreenLock)
{
    auto* screen = OpenUI<UIEffectGetWildUnit>(OpenOptions::Effect());
    // No screen means no flight, but the caller is still told that it has ended.
    if (!screen) {
        onEnd();
        return;
    }
    screen->Begin(std::move(onEnd), isUseScreenLock);
    const Flight flight{.start = start, .target = target, .onEnd = {screen, &UIEffectGetWildUnit::OnEventEffectEnd}};
    Start(Make<EffectWildUnitForUI>(screen->m_transformRoot), type, unitIndex, flight);
}
