#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "ui/shop/UIShopItem.h"

struct TableShopPackage;

/// The shop's section of packages. Each can be bought once, and is then gone from it.
class UIShopPackage : public UIShopItem {
public:
    void SetData() override;

private:
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
};

class UIShopPackageItem : public BaseBehaviour {
public:
    void SetData(const TableShopPackage& row);

private:
    void OnCreate() override;
    void OnClick();

    Wired<Button> m_btnPackage{this, "m_btnPackage"};
    Wired<Image> m_imgPackage{this, "m_imgPackage"};
    Wired<Text> m_textName{this, "m_textName"};
    Wired<Text> m_textPrice{this, "m_textPrice"};
    const TableShopPackage* m_tableShopPackage = nullptr;
};
