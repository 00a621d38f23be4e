/*
 * Shows the picture of the product now being made at one point, flies it to another, and then
 * reports back and closes. SendProduct sets the picture and the starting position, and Fly runs
 * the timed steps after SendProduct has returned.
 */
#include "ui/collection/UIEffectGetProduct.h"

#include "engine/animation/Tween.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataProgress.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(UIEffectGetProduct);

namespace {

constexpr float SwellScale = 1.5f;
constexpr float LandingPunch = 1.1f;
constexpr float PauseSeconds = 0.3f;
constexpr float FlightSeconds = 0.8f;

} // namespace

void UIEffectGetProduct::SendProduct(Vec2 from, Vec2 to, Callback<> onComplete)
{
    // Without a current product the image keeps the sprite it has, and the flight still runs.
    if (const TableItemProduct* product = Game::Progress().GetCreateProduct())
        m_imgProduct->SetSprite(ResourceLoader::LoadIconItemProduct(product->index));
    m_imgProduct->GetNode()->SetPosition(from);
    StartRoutine(Fly(to, std::move(onComplete)));
}

Routine UIEffectGetProduct::Fly(Vec2 to, Callback<> onComplete)
{
    Node* product = m_imgProduct->GetNode();
    Tween::Scale(product, SwellScale, FlightSeconds);
    co_await Seconds(PauseSeconds);
    Tween::Move(product, to, FlightSeconds).SetEase(Ease::InCubic);
    Tween::Scale(product, 1, FlightSeconds);
    co_await Seconds(FlightSeconds);
    PlaySound(SoundSFXType::ItemLanding);
    Tween::PunchScale(product, LandingPunch, PauseSeconds);
    co_await Seconds(PauseSeconds);
    onComplete();
    CloseSelf();
}
