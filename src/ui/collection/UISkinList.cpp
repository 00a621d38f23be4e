/*
 * Fills a list with the skins of one kind and lets the player equip one. The list holds the kind,
 * and its cells ask their parent list for it instead of keeping a copy. A change of skin state or
 * of language fills the cells again from the tables and the save.
 */
#include "ui/collection/UISkinList.h"

#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/shop/UIShopItem.h"

REGISTER_COMPONENT(UISkinItem);
REGISTER_COMPONENT(UISkinList);

void UISkinItem::OnCreate()
{
    // The index is read at the moment of the click, so a cell that has been given another row
    // equips that row.
    BindButton(m_btnEquip, {this, [this] { Game::Contents().Skin().ChangeEquipSkin(GetSkinType(), m_index); }});
}

SKIN_TYPE UISkinItem::GetSkinType() const
{
    // Works only while the cell sits below a UISkinList, so a cell must be parented before SetData
    // is called.
    return GetNode()->GetComponentInParent<UISkinList>()->GetSkinType();
}

void UISkinItem::SetData(const TableSkin& row)
{
    m_index = row.index;
    const SKIN_TYPE type = GetSkinType();
    const auto skin = Game::Contents().Skin().GetDataSaveSkin(type, row.index);
    // Any state other than CLOSE counts as owned.
    const bool isOwned = skin->state != SKIN_STATE::CLOSE;
    const bool isEquip = Game::Progress().CurrentSkinIndex(type) == row.index;

    m_skinView->Show(type, row, isOwned);
    m_objHave->SetActive(isOwned);
    m_objNoHave->SetActive(!isOwned);
    m_objEquipped->SetActive(isEquip);
    m_btnEquip->SetInteractable(!isEquip);
    SetTextKey(m_textEquip, isEquip ? "Werehouse09" : "Werehouse10");
    SetTextKey(m_textConditionValue, "Werehouse12", row.index);
    m_textItemName->SetText(FormatSkinName(row, skin->lv));
    // A level without a row in the upgrade table leaves the effect text as it was. An Effect of 5
    // reads as the kind's effect name followed by "+5%".
    if (const TableSkinUpgrade* level = Game::Contents().Skin().GetTableSkinUpgrade(skin->lv))
        m_textEffect->SetText(Format("{0} +{1}%", Translate(SkinKind::Of(type).effectName), level->Effect));
}

void UISkinList::OnCreate()
{
    BindButton(m_btnClose, {this, &UISkinList::CloseSelf});
    ListenWhileActive(Game::Notice().NoticeChangeSkinState, this, &UISkinList::OnChangeSkin);
    FollowLanguage({this, &UISkinList::CreateItem});
}

void UISkinList::SetData(SKIN_TYPE type)
{
    // The type must be set before CreateItem, which picks the rows by it and whose cells read it
    // back.
    m_type = type;
    SetTextKey(m_textTitle, SkinKind::Of(type).title);
    SetTextKey(m_textList, SkinKind::Of(type).listCaption);
    CreateItem();
}

void UISkinList::OnChangeSkin(SKIN_TYPE type)
{
    if (type == m_type)
        CreateItem();
}

void UISkinList::CreateItem()
{
    FillCells<UISkinItem>(m_transRootItem, "UI/UISkinItem", Game::Contents().Skin().GetTableSkins(m_type));
}
