/*
 * Keeps the wolf prowling in an endless loop. Each round draws a side and a length of stay, moves
 * the wolf if the side changed, restarts its dreams and reports the side through OnProwl. The wolf
 * and its dream play on separate animator layers, so one can appear or vanish without disturbing
 * the other.
 */
#include "game/structures/WastelandWolf.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

REGISTER_COMPONENT(WastelandWolf);

namespace {

constexpr int WolfLayer = 0;
constexpr int DaydreamLayer = 1;
constexpr float NoticeSeconds = 2;
constexpr float HideSeconds = 0.8f;
constexpr int ShortestStay = 10;
constexpr int LongestStay = 29;
constexpr int DaydreamSeconds = 3;
constexpr float ShortestFirstPause = 2;
constexpr float LongestFirstPause = 10;
constexpr float ShortestPause = 5;

} // namespace

Routine WastelandWolf::Prowl()
{
    m_animatorWolf->Play("Idle");
    for (bool isFirst = true;; isFirst = false) {
        const bool isLeft = Random::Range(0, 2) == 0;
        // The upper bound is exclusive, so the 1 added makes the longest stay possible.
        const int stay = Random::Range(ShortestStay, LongestStay + 1);
        if (isFirst)
            AppearOnSide(isLeft);
        else if (isLeft != m_isLeft)
            StartRoutine(ChangeSide(isLeft));
        ReplaceRoutine(m_routineDaydream, Daydream(stay - DaydreamSeconds));
        co_await Seconds(NoticeSeconds);
        // The notice wait of 2 seconds is longer than the 0.8 a change of side takes, so the wolf
        // already stands on the reported side.
        OnProwl(isLeft);
        co_await Seconds(stay);
    }
}

Routine WastelandWolf::ChangeSide(bool isLeft)
{
    if (m_isWolfThink)
        Log::Debug("다음 애니메이션 준비!");
    ShowDaydream(false);
    m_animatorWolf->PlayOnLayer(Animator::Hash("Disappear"), WolfLayer);
    co_await Seconds(HideSeconds);
    AppearOnSide(isLeft);
}

void WastelandWolf::AppearOnSide(bool isLeft)
{
    m_isLeft = isLeft;
    const float side = isLeft ? -1 : 1;
    const Vec3 position = GetNode()->GetLocalPosition();
    // Taking the absolute value first makes this repeatable: from x = 3 or x = -3, left always
    // gives -3. The scale of -1 mirrors the wolf to match.
    GetNode()->SetLocalPosition(Vec2{side * std::abs(position.x), position.y});
    GetNode()->SetScale(Vec2{side, 1});
    m_animatorWolf->PlayOnLayer(Animator::Hash("Appear"), WolfLayer);
}

/// Begins no dream after the limit, so that the last is over before the wolf may leave.
Routine WastelandWolf::Daydream(int limitSeconds)
{
    const auto limit = static_cast<float>(limitSeconds);
    float pause = Random::Range(ShortestFirstPause, LongestFirstPause);
    // Here start is the second at which the next dream would begin. A stay of 10 gives a limit of
    // 7: after a pause of 4 the dream runs from 4 to 7, and a next pause of 3 would put start at
    // 10, so the loop ends. A first pause above the limit means no dream at all.
    for (float start = pause; start <= limit; start += DaydreamSeconds + pause) {
        co_await Seconds(pause);
        ShowDaydream(true);
        co_await Seconds(DaydreamSeconds);
        ShowDaydream(false);
        pause = Random::Range(ShortestPause, limit) - DaydreamSeconds;
    }
}

void WastelandWolf::ShowDaydream(bool isShown)
{
    // Plays only on a real change, so hiding a dream that isn't shown does nothing.
    if (std::exchange(m_isWolfThink, isShown) != isShown)
        m_animatorWolf->PlayOnLayer(Animator::Hash(isShown ? "Appear" : "Disappear"), DaydreamLayer);
}
