#pragma once

#include "core/BigInteger.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

struct TableItemTimeTicket;

/// One time ticket, with what it is worth on this farm. Its part is `TicketItem`.
class UIShopCommonTimeticket : public Component {
public:
    /// What a ticket of this length pays, at the farm's rate as last computed.
    static BigInteger CalculateRewardGold(int minutes);

    /// The worth is worked out now, and does not follow later changes of the farm's rate. Without a row, nothing
    /// changes.
    void SetData(const TableItemTimeTicket* row, bool isEnableCoinText);
    /// Where a fly-in starts.
    Vec2 GetIconPosition() const { return m_textTime->GetNode()->GetPosition(); }

private:
    void OnCreate() override;
    void SetTime();

    Wired<Text> m_textTime{this, "m_textTime"};
    Wired<Text> m_textTimeExplain{this, "m_textTimeExplain"};
    Wired<Node> m_objCoin{this, "m_objCoin"};
    Wired<Text> m_textCoin{this, "m_textCoin"};
    const TableItemTimeTicket* m_tableItemTimeTicket = nullptr;
};
