/*
 * Plays the sequence that follows a reset: the result, the medal, and the medal's flight to its
 * place on the farm. Each screen opens the next as it is left, and the end of the flight runs the
 * callback that starts the game, so a break anywhere in the chain would keep that call from
 * coming. The medal screen takes the farm and its reset count from the current game data, not from
 * its caller.
 */
#include "ui/worldmap/UIResetComplete.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "game/systems/GameSystemBoard.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataWallet.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(UIResetComplete);
REGISTER_COMPONENT(UICollectBadgeGetMedal);
REGISTER_COMPONENT(UIEffectGetBadge);

void UIResetComplete::OnCreate()
{
    m_btnConfirm->OnClick.Add({this, &UIResetComplete::Escape});
}

void UIResetComplete::Open()
{
    PlaySound(SoundSFXType::ResetComplete);
    m_objParticleComplete->SetActive(true);
}

void UIResetComplete::Escape()
{
    PlayButtonSound();
    Game::Wallet().AllTransitionStorageGem(true);
    CloseSelf();
    OpenUI<UICollectBadgeGetMedal>();
}

void UICollectBadgeGetMedal::OnCreate()
{
    m_btnClose->OnClick.Add({this, &UICollectBadgeGetMedal::Escape});
    m_btnConfirm->OnClick.Add({this, &UICollectBadgeGetMedal::Escape});

    const int mapIndex = Game::Data().GetMapIndex();
    const int resetCount = Game::Data().GetResetCount();
    m_textLv->SetText(Format("Lv{0}", resetCount));
    // Medal sprites are indexed from 0: after the first reset the text reads Lv1 and the sprite is
    // number 0.
    m_imgMedal->SetSprite(ResourceLoader::LoadSpriteBadgeMedal(mapIndex, resetCount - 1));
    m_imgMedalStrap->SetSprite(ResourceLoader::LoadSpriteBadgeMedalStrap(mapIndex));
}

void UICollectBadgeGetMedal::Open()
{
    PlaySound(SoundSFXType::ResetComplete);
}

void UICollectBadgeGetMedal::Escape()
{
    PlayButtonSound();
    CloseSelf();
    // The board stands in the farm's layer and the badge flies in the interface's, so the target
    // has to be converted.
    const Vec2 board =
        ConvertBetweenLayers(Game::Board().GetTransReset()->GetPosition(), Layer::Farm, Layer::Interface);
    OpenUI<UIEffectGetBadge>({.layer = DisplayLayerType::Local_Effect, .useBackground = false})
        ->SendBadge(m_imgMedal->GetSprite(), m_imgMedal->GetNode()->GetPosition(), board,
                    [] { GameSystemContents::StartGame(); });
}

void UIEffectGetBadge::SendBadge(Sprite spriteMedal, Vec2 from, Vec2 to, Callback<> onComplete)
{
    m_imgBadge->SetSprite(std::move(spriteMedal));
    // The native size comes from the sprite, so the sprite must be set first.
    m_imgBadge->SetNativeSize();
    m_imgBadge->GetNode()->SetPosition(from);
    // The particles wait at the landing point until Fly switches them on.
    m_objParticle->SetPosition(to);
    StartRoutine(Fly(to, std::move(onComplete)));
}

// Swells for 0.3 s, flies for 0.8 s and rests for 0.5 s, so onComplete runs about 1.6 s after the
// start.
Routine UIEffectGetBadge::Fly(Vec2 to, Callback<> onComplete)
{
    constexpr float SwellScale = 1.5f;
    constexpr float SwellSeconds = 0.3f;
    constexpr float FlightSeconds = 0.8f;
    constexpr float LandedScale = 0.5f;
    constexpr float Punch = 0.6f;
    constexpr float PunchSeconds = 0.3f;
    constexpr float RestSeconds = 0.5f;

    Node* badge = m_imgBadge->GetNode();
    // The tween is given 0.8 s but the flight begins after 0.3 s, so the badge takes off before it
    // reaches full swell.
    Tween::Scale(badge, SwellScale, FlightSeconds);
    co_await Seconds(SwellSeconds);

    Tween::Move(badge, to, FlightSeconds).SetEase(Ease::InCubic);
    Tween::Scale(badge, LandedScale, FlightSeconds);
    co_await Seconds(FlightSeconds);

    m_objParticle->SetActive(true);
    PlaySound(SoundSFXType::ItemLanding);
    Tween::PunchScale(badge, Punch, PunchSeconds);
    co_await Seconds(RestSeconds);

    onComplete();
    CloseSelf();
}
