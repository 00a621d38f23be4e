#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

struct TableItemBoost;

/// One boost item: its bottle over how long it lasts. Its part is `BoostItem`.
class UIShopCommonBoost : public Component {
public:
    /// Without a row, nothing changes.
    void SetData(const TableItemBoost* row);
    /// Where a fly-in starts.
    Vec2 GetIconPosition() const { return m_imgBoostIcon->GetNode()->GetPosition(); }

private:
    void OnCreate() override;
    void SetTime();

    Wired<Image> m_imgBoostIcon{this, "m_imgBoostIcon"};
    Wired<Text> m_textTime{this, "m_textTime"};
    const TableItemBoost* m_tableItemBoost = nullptr;
};
