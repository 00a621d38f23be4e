#pragma once

#include "core/BigInteger.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/contents/WildAnimalType.h"
#include "game/effects/FlyInEffect.h"
#include "shell/screens/BaseUI.h"

#include <functional>
#include <string>

/// How a reward's icons fly. Name only what matters: `{.count = 15, .start = icon->GetPosition()}`.
struct Swarm {
    /// With none, the whole reward arrives at once.
    int count = 1;
    /// World positions of the interface.
    Vec2 start{0};
    /// Zero stands for the main screen's counter or tab for this kind of reward.
    Vec2 target{0};
    Spread spread = Spread::Narrow();
    /// For gold and gems only: the seconds before the first icon, and the amount that rises from the start.
    float delay = 0;
    std::string text;
    /// When the last icon has finished; not when the flight is cut short.
    Callback<> onEnd;
    bool isUseScreenLock = false;
};

/// An overlay that lasts for one flight, which may shut out touches meanwhile.
class FlightScreen : public BaseUI {
protected:
    void Begin(Callback<> onEnd, bool isUseScreenLock);
    void OnEventEffectEnd();

private:
    void Escape() override {}

    Wired<Node> m_objScreenLock{this, "m_objScreenLock"};
    Callback<> m_eventEffectEnd;
};

/// Delivers a reward visibly. The whole of it goes into its pending storage at once, and each icon that lands moves
/// its share into the wallet or inventory, so a flight that is cut short loses nothing.
/// Each `Show` opens a screen of its own, which closes itself.
class UIEffectWealth : public FlightScreen {
public:
    static void ShowGoldEffect(const BigInteger& gold, Swarm swarm);
    static void ShowGemEffect(int gems, Swarm swarm) { ShowGemEffect(gems, gems, std::move(swarm)); }
    /// For gems of which only `storageGem` are not yet pending.
    static void ShowGemEffect(int gems, int storageGem, Swarm swarm);

    /// Of these three, what does not divide among the icons stays pending.
    static void ShowEffectItemBoost(int boostIndex, int itemCount, std::string iconName, Swarm swarm);
    static void ShowEffectItemTimeTicket(int timeTicketIndex, int itemCount, int minutes, Swarm swarm);
    static void ShowEffectProductionPoint(int productionPoint, Swarm swarm);

private:
    enum class Home { GoldCounter, GemCounter, InventoryTab, CollectionTab };
    struct Reward {
        BigInteger amount;
        /// Takes this much out of the pending storage.
        std::function<void(const BigInteger&)> deliver;
        std::function<void(Node* parent, Flight flight)> launch;
        Home home = Home::GoldCounter;
        /// Every so many icons one makes a sound.
        int audibleEvery = 5;
        bool lastTakesRest = false;
    };

    /// Null when there is nothing to fly, and the reward has been delivered already.
    static UIEffectWealth* Prepare(Reward reward, Swarm swarm);
    static Vec2 PositionOf(Home home);
    void SetLabel(std::string_view iconPath);
    Routine LaunchOneByOne(SoundSFXType sound, float volume, float iconDelay);
    void LaunchAtOnce();
    Flight FlightOf(int index);
    void Land(bool isLast);

    Wired<Node> m_transformBase{this, "m_transformBase"};
    Wired<Animator> m_animatorAmount{this, "m_animatorAmount"};
    Wired<Image> m_imageIcon{this, "m_imageIcon"};
    Wired<Text> m_textAmount{this, "m_textAmount"};
    Reward m_reward;
    Swarm m_swarm;
    BigInteger m_rest;
};

/// Flies one tamed visitor to its place.
class UIEffectGetWildUnit : public FlightScreen {
public:
    static void ShowEffectWildUnit(WildAnimalType type, int unitIndex, Vec2 start, Vec2 target, Callback<> onEnd = {},
                                   bool isUseScreenLock = false);

private:
    Wired<Node> m_transformRoot{this, "m_transformRoot"};
};
