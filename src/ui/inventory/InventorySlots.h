#pragma once

#include "engine/widgets/Button.h"
#include "ui/common/Countdown.h"
#include "ui/shop/UIShopCommonBoost.h"
#include "ui/shop/UIShopCommonTimeticket.h"

#include <memory>
#include <vector>

struct DataSaveItemBoost;

/// The boosts in force, the permanent ones (if asked for) first and then the one that ends soonest.
std::vector<std::shared_ptr<DataSaveItemBoost>> GetBoostsByEnd(bool includeUnlimitedItem);

/// A boost in force: its bottle over the time that it has left.
class SlotActiveBoost : public Component {
public:
    /// Every slot but the first has a separator before it.
    void SetData(bool isFirst, const DataSaveItemBoost& boost);

private:
    Wired<Image> m_imageIcon{this, "m_imageIcon"};
    Wired<Text> m_textBoostMultiple{this, "m_textBoostMultiple"};
    Wired<Countdown> m_textTime{this, "m_textTime"};
    Wired<Node> m_imageUnlimited{this, "m_imageUnlimited"};
    Wired<Node> m_imagePartition{this, "m_imagePartition"};
};

/// One kind of item that the player owns, with how many and a button to use one.
class SlotInventoryBase : public Component {
public:
    Signal<> OnUse;

    /// `index` is the item's, in its table.
    void Initialize(int index);
    int Index() const { return m_index; }
    /// Showing a new item's badge also marks the item as seen.
    virtual void RefreshData() = 0;

protected:
    void ShowCount(int count, bool isNew);

private:
    Wired<Button> m_buttonUse{this, "m_buttonUse"};
    Wired<Text> m_textCount{this, "m_textCount"};
    Wired<Node> m_imageNotice{this, "m_imageNotice"};
    int m_index = 0;
};

class SlotInventoryBoost : public SlotInventoryBase {
public:
    void RefreshData() override;

private:
    Wired<UIShopCommonBoost> m_item{this, "m_item"};
};

class SlotInventoryTimeTicket : public SlotInventoryBase {
public:
    void RefreshData() override;

private:
    Wired<UIShopCommonTimeticket> m_item{this, "m_item"};
};
