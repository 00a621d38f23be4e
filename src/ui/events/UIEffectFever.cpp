/*
 * Plays the fever's announcement as a timed routine and keeps the balloons going afterwards.
 * OnStart runs StartEffectFever, which fades the background in, plays the title, then hides both
 * and moves the screen to the game layer. OnChangeEventContents closes it on the musician's last
 * notice.
 */
#include "ui/events/UIEffectFever.h"

#include "engine/animation/Tween.h"
#include "game/Game.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"

REGISTER_COMPONENT(UIEffectFever);

namespace {

constexpr float DimAlpha = 0.5f;
constexpr float DimSeconds = 1;
constexpr float TitleSeconds = 2;

} // namespace

void UIEffectFever::Show(DisplayLayerType layer)
{
    OpenUI<UIEffectFever>({.layer = layer, .useAnimation = false, .useBackground = false, .isIgnoreEscape = true});
}

void UIEffectFever::OnCreate()
{
    ListenWhileActive(Game::Notice().NoticeEventContents, this, &UIEffectFever::OnChangeEventContents);
}

Routine UIEffectFever::StartEffectFever()
{
    Tween::Fade(m_imageBackground, DimAlpha, DimSeconds);
    co_await Seconds(DimSeconds);

    m_animatorFever->SetActive(true);
    m_animatorFever->Play("Appear");
    m_particleSystemBalloon->SetActive(true);
    co_await Seconds(m_animatorFever->CurrentLength());
    m_animatorFever->Play("Idle");
    co_await Seconds(TitleSeconds);

    // Opening the screen again moves this one to another layer, so the balloons carry on without a
    // restart.
    Show(DisplayLayerType::Local_Game);
    m_animatorFever->SetActive(false);
    m_imageBackground->SetActive(false);
}

void UIEffectFever::OnChangeEventContents(EventContentType type, bool, const Args& param)
{
    // A notice without a first argument counts as true and leaves the screen open; only an
    // explicit false closes it.
    const bool hasMusicianGone = type == EventContentType::EventMusician && !param.GetOr(0, true);
    if (hasMusicianGone)
        CloseSelf();
}
