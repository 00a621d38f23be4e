#pragma once

#include "core/BigInteger.h"
#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

#include <string>

/// One reward in a framed square: its picture, how many, and for timed items how long.
class RewardCell : public Component {
public:
    void ShowGold(const BigInteger& amount);
    /// `asTimes` writes the count as "x20", the way item rewards read.
    void ShowGems(int count, bool asTimes = false);
    void ShowProductionPoints(int count);
    /// `icon` comes from ResourceLoader::LoadIconItemBoost.
    void ShowBoost(Sprite icon, int minutes, int count);
    /// The caption is the ticket's length unless one is given.
    void ShowTimeTicket(int minutes, int count, std::string caption = {});
    /// A single item needs no count: "x1" is left out.
    void HideSingleCount(int count)
    {
        if (count <= 1)
            m_amount->SetText({});
    }
    /// Anything else. Empty texts are left out.
    void Show(Sprite icon, std::string amount, std::string caption = {});

    /// Turning rays behind the cell, for a rare find.
    void SetHighlighted(bool highlighted) { m_highlight->SetActive(highlighted); }
    /// Where a fly-in starts.
    Vec2 GetIconPosition() const { return m_icon->GetNode()->GetPosition(); }

private:
    Wired<Node> m_highlight{this, "highlight"};
    Wired<Image> m_icon{this, "icon"};
    Wired<Node> m_ticket{this, "ticket"};
    Wired<Text> m_ticketTime{this, "ticketTime"};
    Wired<Text> m_amount{this, "amount"};
    Wired<Node> m_captionPill{this, "captionPill"};
    Wired<Text> m_caption{this, "caption"};
};
