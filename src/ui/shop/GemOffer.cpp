/*
 * Takes a gem offer from cell to purchase: the cell checks only whether the price is affordable
 * before it opens the popup, and the popup's Buy decides again. Success closes the popup before
 * the notice opens.
 */
#include "ui/shop/GemOffer.h"

#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UINoticePopup.h"

void GemOfferCell::OnCreate()
{
    BindButton(m_btnOffer, {this, &GemOfferCell::OnClick});
}

void GemOfferCell::OnClick()
{
    if (m_price->IsAffordable())
        OpenPurchase();
}

void GemOfferPopup::OnCreate()
{
    BindButton(m_btnClose, {this, &GemOfferPopup::CloseSelf});
    m_btnBuy->OnClick.Add({this, &GemOfferPopup::OnClickBuy});
    FollowLanguage({this, &GemOfferPopup::SetData});
}

void GemOfferPopup::OnClickBuy()
{
    if (!Buy())
        return;
    PlaySound(SoundSFXType::TransformComplete);
    CloseSelf();
    UINoticePopup::Show({.contents = Translate("Shop12")});
}
