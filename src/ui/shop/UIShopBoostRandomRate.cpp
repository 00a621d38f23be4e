/*
 * Fills the odds popup in two levels. UIShopBoostRandomRate makes a UIShopBoostRateGroup cell for
 * each group of the asked draw type, and that cell makes a UIShopCommonBoost cell for each item
 * row of its group. FillCells reuses cells already under the root.
 */
#include "ui/shop/UIShopBoostRandomRate.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "game/Game.h"
#include "game/contents/ContentShop.h"
#include "game/systems/GameSystemContents.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/shop/UIShopBoostRandomItem.h"
#include "ui/shop/UIShopCommonBoost.h"
#include "ui/shop/UIShopItem.h"

REGISTER_COMPONENT(UIShopBoostRandomRate);
REGISTER_COMPONENT(UIShopBoostRateGroup);

void UIShopBoostRandomRate::OnCreate()
{
    BindButton(m_btnClose, {this, &UIShopBoostRandomRate::CloseSelf});
}

void UIShopBoostRandomRate::SetData(SHOP_RANDOM_BOOST_CATEGORY type)
{
    FillCells<UIShopBoostRateGroup>(m_transRootItem, "UI/UIShopBoostRateGroup",
                                    Game::Contents().Shop().GetTableRandomBoostGroups(type));
}

void UIShopBoostRateGroup::SetData(const TableRandomBoostGroup& group)
{
    // Stored before FollowLanguage, because SetTranslate reads the rate from the field.
    m_rate = group.group_rate;
    FollowLanguage({this, &UIShopBoostRateGroup::SetTranslate});

    std::vector<const TableItemBoost*> boosts;
    for (const auto& row : Game::Contents().Shop().GetTableRandomBoostItems(group.index))
        boosts.push_back(Game::Tables().ItemInfo().GetItemBoostInfo(row.item));
    FillCells<UIShopCommonBoost>(m_transRootItem, "UI/UIShopBoostRateItem", boosts);
}

void UIShopBoostRateGroup::SetTranslate()
{
    // The arguments are placed out of order: a rate of 30 gives "30% " followed by the translated
    // text.
    m_textTitle->SetText(Format("{1}% {0}", Translate("Shop47"), m_rate));
}
