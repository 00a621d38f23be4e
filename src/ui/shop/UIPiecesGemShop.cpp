/*
 * Shows the chest of gem pieces and sells its contents through the store. Gem piece notices,
 * language changes and a finished purchase all lead to SetData, which looks up the current chest
 * row afresh and redraws everything from it. A purchase goes from OnClickPurchase to the store and
 * comes back to ShowPurchasedGems, or to DeliverUnseen if the popup has gone by then.
 */
#include "ui/shop/UIPiecesGemShop.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "engine/base/Random.h"
#include "game/Game.h"
#include "game/contents/ContentShop.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/InAppManager.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UIEffectWealth.h"
#include "ui/common/UINoticePopup.h"
#include "ui/shop/ShopProducts.h"

#include <algorithm>
#include <array>

REGISTER_COMPONENT(UIPiecesGemShop);

namespace {

constexpr float DimmerAlpha = 0.8f;
/// The shares of the chest from which each of its three heaps is shown.
constexpr std::array HeapThresholds{0.1f, 0.31f, 0.61f};
constexpr std::array Greetings{"Jewelry04", "Jewelry05"};
constexpr int FlyingGems = 30;
constexpr float FlightDelay = 0.5f;

const TableShopPiecesGem* CurrentChest()
{
    return Game::Contents().Shop().GetTableShopPiecesGem();
}

float ShareOf(const TableShopPiecesGem& chest, int pieces)
{
    // The divisor is at least 1, so a row with a maxCount of 0 causes no division by zero.
    return static_cast<float>(pieces) / static_cast<float>(std::max(chest.maxCount, 1));
}

void ShowGuide()
{
    UINoticePopup::Show({.contents = Translate("Jewelry06"), .title = Translate("Jewelry00")});
}

/// With no shop left for them to fly from, the bought gems arrive at once.
void DeliverUnseen()
{
    // A running game moves the pending gems through its wallet; with none running, the save does
    // it directly.
    if (Game::IsRunning())
        Game::Wallet().AllTransitionStorageGem(true);
    else
        Game::Save().AllTransitionStorageGem();
}

} // namespace

UIPiecesGemShop* UIPiecesGemShop::Show()
{
    return OpenUI<UIPiecesGemShop>({.useAnimation = false, .alpha = DimmerAlpha});
}

void UIPiecesGemShop::OnCreate()
{
    // Read before the next call records the visit; the other way round, the first visit could no
    // longer be told apart.
    m_isFirstOpen = Game::Contents().Shop().GetIsFirstOpenPiecesGemShop();
    Game::Contents().Shop().SetFirstOpenPiecesGemShop();

    BindButton(m_btnClose, {this, &UIPiecesGemShop::CloseSelf});
    BindButton(m_btnPurchase, {this, &UIPiecesGemShop::OnClickPurchase});
    BindButton(m_btnGuide, [] { ShowGuide(); });
    ListenWhileActive(Game::Notice().NoticeChangeGemPieces, this, &UIPiecesGemShop::SetData);
    FollowLanguage({this, &UIPiecesGemShop::SetData});
}

void UIPiecesGemShop::SetData()
{
    const TableShopPiecesGem* chest = CurrentChest();
    if (!chest)
        return;
    SetInfo(*chest);
    SetEnablePurchase(*chest);
    m_textChestLv->SetText(Format("LV{1} {0}", Translate("Jewelry01"), chest->level));
    // On a first visit each redraw keeps the first greeting. Later visits pick one at random
    // whenever SetData runs, so the line can change while the popup is open.
    m_textDialog->SetText(Translate(m_isFirstOpen ? Greetings.front() : Random::Pick(Greetings)));
}

void UIPiecesGemShop::SetInfo(const TableShopPiecesGem& chest)
{
    // Capped at maxCount, so that gauge, count and bonus agree on a full chest. The bonus is
    // rounded down by integer division: 250 pieces at 15 percent give 3750 / 100 = 37.
    const int pieces = std::min(Game::Wallet().GetGemPieces(), chest.maxCount);
    m_gauge->SetProgress(pieces, chest.maxCount);
    m_textGemCount->SetText(std::to_string(pieces));
    m_textBonusCount->SetText(std::to_string(pieces * chest.bonus_percent / 100));

    // Counts the thresholds that the share has reached, from 0 to 3. With a maxCount of 1000, 50
    // pieces are a share of 0.05 and give heap 0, which hides the image and the twinkle; 400
    // pieces are 0.4, past 0.1 and 0.31, and load pieces_2.
    const int heap =
        static_cast<int>(std::ranges::upper_bound(HeapThresholds, ShareOf(chest, pieces)) - HeapThresholds.begin());
    m_imgGem->SetActive(heap > 0);
    m_objTwinkle->SetActive(heap > 0);
    if (heap > 0)
        m_imgGem->SetSprite(Sprite::Load(Format("Image/Shop/chest/pieces_{0}", heap)));
}

void UIPiecesGemShop::SetEnablePurchase(const TableShopPiecesGem& chest)
{
    // Exactly minCount pieces are enough. Below that the pad is grey and the button takes no
    // clicks, but the price still shows.
    const bool isEnough = Game::Wallet().GetGemPieces() >= chest.minCount;
    m_imgGemPad->SetSprite(Sprite::Load(isEnough ? "Interface/card_violet" : "Interface/card_grey"));
    m_btnPurchase->SetInteractable(isEnough);
    m_textPrice->SetText(ShopProducts::PriceOf(chest.inappIndex));
}

void UIPiecesGemShop::OnClickPurchase()
{
    const TableShopPiecesGem* chest = CurrentChest();
    if (!chest)
        return;
    // The answer may come after the popup has closed or been destroyed, so the callback holds a
    // Ref instead of a bare this and checks both cases. A failed purchase changes nothing here.
    const auto onAnswer = [shop = Ref<UIPiecesGemShop>(this)](bool isSuccess, const Product*) {
        if (isSuccess && shop && shop->IsOpen())
            shop->ShowPurchasedGems();
        else if (isSuccess)
            DeliverUnseen();
    };
    InAppManager::Instance()->Puchase(ShopProducts::IdOf(chest->inappIndex), onAnswer);
}

/// The save has emptied the chest into the pending gems already.
void UIPiecesGemShop::ShowPurchasedGems()
{
    // The amount comes from LocalData, as the pieces in the wallet no longer tell what was bought.
    // SetData then redraws the chest as it is now.
    UIEffectWealth::ShowGemEffect(Game::Tables().LocalData().GetPiecesGemCount(), 0,
                                  {.count = FlyingGems,
                                   .start = m_imgGem->GetNode()->GetPosition(),
                                   .spread = Spread::Wide(),
                                   .delay = FlightDelay});
    SetData();
}
