/*
 * Gives each kind of reward that flies across the UI its own look. A SetEffect fills in the icon,
 * text or animal where there is one, picks the scales, timings and sound of the appearance, travel
 * and landing, and hands them with the flight to Fly. Values that a choreography leaves out keep
 * the defaults of its type, so a change to those defaults reaches the effects that do not set
 * them.
 */
#include "game/effects/EffectsForUI.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/sound/ManagerSound.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(EffectGoldForUI);
REGISTER_COMPONENT(EffectGemForUI);
REGISTER_COMPONENT(EffectProductionPointForUI);
REGISTER_COMPONENT(EffectItemBoostForUI);
REGISTER_COMPONENT(EffectItemTimeTicketForUI);
REGISTER_COMPONENT(EffectPieceGemForUI);
REGISTER_COMPONENT(EffectAffectionForUI);
REGISTER_COMPONENT(EffectWildUnitForUI);

void EffectGoldForUI::SetEffect(Flight flight)
{
    constexpr Choreography Coin{
        .travel = {.scale = 0.8f},
        .landing = {.sound = SoundSFXType::Coin, .volume = 0.3f, .punch = 0.5f, .onlyLastPunches = true, .wait = 0.5f}};
    constexpr Vec2 StartScatter{0.2f, -0.05f};

    // Drawn before the flight is moved into Fly, and used twice: for the start below and as the
    // burst itself.
    const Vec2 burst = flight.spread.Draw();
    // Shifts the start by a fifth of a fresh x draw and, the other way, by a twentieth of the
    // burst's y: an x draw of 10 and a burst y of 20 move it by 2 and -1.
    flight.start += StartScatter * Vec2{Random::Range(flight.spread.minX, flight.spread.maxX), burst.y};
    Fly(std::move(flight), Coin, burst);
}

void EffectGemForUI::SetEffect(Flight flight)
{
    constexpr Choreography Gem{
        .appear = {.scale = 2},
        .travel = {.scale = 1.2f},
        .landing = {.sound = SoundSFXType::Gem, .punch = 1.1f, .onlyLastPunches = true, .wait = 0.5f}};
    Fly(std::move(flight), Gem);
}

void EffectProductionPointForUI::SetEffect(Flight flight)
{
    // Matches the gem but for its fade of 0.1 and its landing sound.
    constexpr Choreography Point{
        .appear = {.fade = 0.1f, .scale = 2},
        .travel = {.scale = 1.2f},
        .landing = {.sound = SoundSFXType::ItemLanding, .punch = 1.1f, .onlyLastPunches = true, .wait = 0.5f}};
    Fly(std::move(flight), Point);
}

void EffectItemBoostForUI::SetEffect(std::string_view iconName, Flight flight)
{
    constexpr Choreography Boost{.appear = {.fade = 0.4f, .scale = 0.7f, .grow = 0.4f},
                                 .travel = {.y = Ease::Linear, .seconds = 0.6f, .scale = 0.6f},
                                 .landing = {.sound = SoundSFXType::ItemLanding, .punch = 0.5f}};
    // Set before the flight begins, so the effect does not set out with an earlier icon.
    m_imageIcon->SetSprite(ResourceLoader::LoadIconItemBoost(iconName));
    Fly(std::move(flight), Boost);
}

void EffectItemTimeTicketForUI::SetEffect(int minutes, Flight flight)
{
    // Appears like the boost, but has x linear where the boost has y. A path curves when its two
    // axes ease differently.
    constexpr Choreography Ticket{.appear = {.fade = 0.4f, .scale = 0.7f, .grow = 0.4f},
                                  .travel = {.x = Ease::Linear, .scale = 0.6f},
                                  .landing = {.sound = SoundSFXType::ItemLanding, .punch = 1.1f}};
    m_textTime->SetText(FormatTicketTime(minutes));
    Fly(std::move(flight), Ticket);
}

void EffectPieceGemForUI::SetEffect(Flight flight)
{
    // The one effect here that sets a fade for its travel, and the one that sets no landing punch.
    constexpr Choreography Pieces{.appear = {.fade = 0.4f, .scale = 1.2f, .grow = 0.4f},
                                  .travel = {.x = Ease::Linear, .fadeAfter = 0.7f, .fade = 0.2f},
                                  .landing = {.sound = SoundSFXType::Gem}};
    Fly(std::move(flight), Pieces);
}

void EffectAffectionForUI::SetEffect(Flight flight)
{
    constexpr Choreography Heart{.appear = {.fade = 0.2f, .burst = 0.4f, .grow = 0.4f, .wait = 0.3f},
                                 .travel = {.y = Ease::Linear, .seconds = 0.6f},
                                 .landing = {.sound = SoundSFXType::HeartLanding, .punch = 0.5f}};
    Fly(std::move(flight), Heart);
}

void EffectWildUnitForUI::SetEffect(WildAnimalType type, int unitIndex, Flight flight)
{
    // The index is read as a sheepdog or as a sheep according to the type; every type but
    // Wild_Animal takes the sheep branch.
    Animator* unit = type == WildAnimalType::Wild_Animal
                         ? ResourceLoader::LoadUIWildSheepdogAnimation(static_cast<SheepdogType>(unitIndex), GetRoot())
                         : ResourceLoader::LoadUISheepAnimation(static_cast<SheepType>(unitIndex), GetRoot());
    const bool isWildSheep = type == WildAnimalType::Wild_Sheep;
    // A family sheep would come from the sheep loader too, but gets neither these animations nor
    // the wild sheep's timings below. If nothing was loaded, the flight still runs.
    if (unit && isWildSheep) {
        unit->PlayOnLayer(Animator::Hash("Idle_Full"), 0);
        unit->PlayOnLayer(Animator::Hash("Cut"), 1);
    }

    // Serves as both grow and wait, 0.6 for a wild sheep and 0.8 otherwise, so this choreography
    // is built on each call instead of being constexpr.
    const float grow = isWildSheep ? 0.6f : 0.8f;
    const Choreography tamed{.appear = {.scale = 1.2f, .grow = grow, .wait = grow},
                             .travel = {.y = Ease::Linear, .seconds = isWildSheep ? 0.6f : 0.3f, .scale = 0.5f},
                             .landing = {.sound = SoundSFXType::TransformComplete, .punch = 0.5f, .afterglow = 0.7f}};
    // Copied out because the flight is moved in the same call that needs its start point.
    const Vec2 start = flight.start;
    Fly(std::move(flight), tamed, start);
}
