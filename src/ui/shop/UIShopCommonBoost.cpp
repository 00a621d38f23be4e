/*
 * Shows a boost row's icon and duration, and keeps the row so that SetTime can write the duration
 * again when the language changes.
 */
#include "ui/shop/UIShopCommonBoost.h"

#include "data/tables/ItemRows.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/Bindings.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(UIShopCommonBoost);

void UIShopCommonBoost::OnCreate()
{
    FollowLanguage({this, &UIShopCommonBoost::SetTime});
}

void UIShopCommonBoost::SetData(const TableItemBoost* row)
{
    if (!row)
        return;
    m_tableItemBoost = row;
    m_imgBoostIcon->SetSprite(ResourceLoader::LoadIconItemBoost(row->icon));
    SetTime();
}

void UIShopCommonBoost::SetTime()
{
    // There is no row until the first SetData with one, and the language callback may come before
    // that.
    if (m_tableItemBoost)
        m_textTime->SetText(FormatDuration(m_tableItemBoost->time));
}
