#pragma once

#include "core/BigInteger.h"
#include "engine/scene/Wired.h"
#include "engine/widgets/Button.h"
#include "ui/common/Gauge.h"
#include "ui/main/CurrencyCounters.h"

class UIGame;

/// The top strip of the main screen: the currencies, the settings and the gold quest.
class GamePanelTop : public Component {
public:
    void Initialize(UIGame& ui);

    const CurrencyCounters& Counters() const { return *m_counters; }
    void SetVisible(bool isVisible) { m_objTopParent->SetActive(isVisible); }
    void SetShadow(bool isVisible) { m_imageShadow->SetActive(isVisible); }
    /// The cover dims the strip and keeps taps from it.
    void SetTopPenelCover(bool isCovered) { m_objTopPenelCover->SetActive(isCovered); }

private:
    void RefreshQuestGold();

    Wired<Node> m_objTopParent{this, "m_objTopParent"};
    Wired<Node> m_imageShadow{this, "m_imageShadow"};
    Wired<Node> m_objTopPenelCover{this, "m_objTopPenelCover"};
    Wired<CurrencyCounters> m_counters{this, "m_counters"};
    Wired<Button> m_buttonSetting{this, "m_buttonSetting"};
    Wired<Gauge> m_gaugeQuestGold{this, "m_gaugeQuestGold"};
    Wired<Button> m_buttonQuestGold{this, "m_buttonQuestGold"};
    Ref<UIGame> m_ui;
};
