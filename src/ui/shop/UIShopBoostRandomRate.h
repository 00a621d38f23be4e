/*
 * Declares the odds popup and its nested cell, which shows one group's chance as a title over that
 * group's boosts.
 */
#pragma once

#include "data/tables/TableEnums.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

struct TableRandomBoostGroup;

/// The odds of a random draw: each group's chance, and the boosts in it.
class UIShopBoostRandomRate : public BaseUI {
public:
    void SetData(SHOP_RANDOM_BOOST_CATEGORY type);

private:
    void OnCreate() override;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
};

class UIShopBoostRateGroup : public BaseBehaviour {
public:
    void SetData(const TableRandomBoostGroup& group);

private:
    void SetTranslate();

    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
    // A copy of the group's rate, so that SetTranslate can rebuild the title without the table
    // row.
    int m_rate = 0;
};
