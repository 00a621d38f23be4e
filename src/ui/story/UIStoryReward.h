#pragma once

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/shop/UIShopCommonBoost.h"
#include "ui/shop/UIShopCommonTimeticket.h"

#include <vector>

struct TableRewardContents;
struct TableSkin;
enum class SKIN_TYPE : int;

/// Shows what a story's chapter has paid already. Confirming goes on to the story's next scene.
class UIStoryReward : public BaseUI {
public:
    using Rewards = std::vector<const TableRewardContents*>;

    /// A popup shows the kinds of reward that it knows, and skips other and missing rows.
    void SetData(const Rewards& rewards);

protected:
    explicit UIStoryReward(bool isOldman) : m_isOldman(isOldman) {}

    virtual void ClearItems() = 0;
    virtual void SetItem(const TableRewardContents& reward) = 0;

private:
    void OnCreate() override;
    void OnClickConfirm();

    Wired<Node> m_rectPad{this, "m_rectPad"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
    bool m_isOldman;
};

/// One skin with its name.
class UIStoryRewardSkinItem : public BaseBehaviour {
public:
    void SetData(SKIN_TYPE type, const TableSkin& skin);
    /// Ships are drawn larger than food and wagons, and are shrunk to look alike.
    static Vec2 GetIconSize(SKIN_TYPE type);

private:
    Wired<Image> m_imgSkin{this, "m_imgSkin"};
    Wired<Text> m_textName{this, "m_textName"};
};

/// The skins of the old man's first chapters, which appear once the popup has opened.
class UIStoryRewardSkin : public UIStoryReward {
public:
    UIStoryRewardSkin() : UIStoryReward(true) {}

private:
    void OnEnable() override;
    void Open() override { m_objRootItem->SetActive(true); }
    void ClearItems() override { m_objRootItem->DestroyChildren(); }
    void SetItem(const TableRewardContents& reward) override;

    Wired<Node> m_objRootItem{this, "m_objRootItem"};
};

/// The boost of the old man's last chapters.
class UIStoryRewardBoost : public UIStoryReward {
public:
    UIStoryRewardBoost() : UIStoryReward(true) {}

private:
    void ClearItems() override { m_cardBoost->SetActive(false); }
    void SetItem(const TableRewardContents& reward) override;

    Wired<Node> m_cardBoost{this, "m_cardBoost"};
    Wired<UIShopCommonBoost> m_commonBoost{this, "m_commonBoost"};
};

/// The girl's time ticket and production points.
class UIStoryRewardGirl : public UIStoryReward {
public:
    UIStoryRewardGirl() : UIStoryReward(false) {}

private:
    void OnEnable() override;
    void ClearItems() override;
    void SetItem(const TableRewardContents& reward) override;

    Wired<Node> m_cardTimeticket{this, "m_cardTimeticket"};
    Wired<UIShopCommonTimeticket> m_commonTimeticket{this, "m_commonTimeticket"};
    Wired<Node> m_cardPoints{this, "m_cardPoints"};
    Wired<Text> m_textPointCount{this, "m_textPointCount"};
};
