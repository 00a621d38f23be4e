/*
 * Draws one expedition row from its saved record and passes taps on to the callbacks given with
 * it. SetData stores the record and callbacks, then SetItem redraws the row, as it also does for
 * the language. The state picks texts and colours through LookOf, while the table supplies the gem
 * price and trip length for SetButton and SetTimer. A state that runs against the clock also
 * starts the CountDown routine.
 */
#include "ui/expedition/UIExpeditionItem.h"

#include "game/systems/GameSystemDataProgress.h"
#include "shell/screens/Bindings.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(UIExpeditionItem);

namespace {

using enum EXPEDITION_STATE;

// What the state alone decides about a row. An empty key stands for no text, and explainFormat
// wraps the translated explanation, for example in a colour tag.
struct Look {
    std::string_view buttonColour;
    std::string_view buttonKey;
    std::string_view explainKey;
    std::string_view explainFormat = "{0}";
};

Look LookOf(EXPEDITION_STATE state)
{
    switch (state) {
    case CLOSE:
        return {"grey", "", "Expedition08"};
    case WAIT_OPEN:
        return {"wood", "", "Expedition14"};
    case ENABLE:
        return {"green", "Expedition00", "Expedition02"};
    case DISABLE:
        return {"grey", "Expedition00", "Expedition03", "<color=red>{0}</color>"};
    case EXPEDITING:
        return {"wood", "Expedition04", "Expedition04"};
    case COMEPLTE:
        return {"gold", "Expedition05", "Expedition05", "<color=#C8EF00>{0}</color>"};
    default:
        return {"gold", "", ""};
    }
}

// In these two states no trip is running or waiting to be collected, so the row shows the gem
// price and the full trip length.
bool IsInHarbour(EXPEDITION_STATE state)
{
    return state == ENABLE || state == DISABLE;
}

std::string TranslateUnlessEmpty(std::string_view key)
{
    return key.empty() ? std::string() : Translate(key);
}

} // namespace

Sprite LoadExpeditionBox(EXPEDITION_TYPE type, bool isOpen)
{
    // The pictures are numbered from one and the enum from its own value, so a type with value 0
    // loads "Expedition/box_1", or "Expedition/box_1_open" when open.
    return Sprite::Load(Format(isOpen ? "Expedition/box_{0}_open" : "Expedition/box_{0}", static_cast<int>(type) + 1));
}

void UIExpeditionItem::OnCreate()
{
    // The record and the callback are looked up at the tap, so binding once is enough even though
    // SetData replaces both. SetData must have run before the first tap.
    BindButton(m_btnExpedition, {this, [this] { m_actionSendExpedition(*m_dataSaveExpedition); }});
    BindButton(m_btnBox, {this, [this] { m_actionReward(*m_dataSaveExpedition); }});
    FollowLanguage({this, &UIExpeditionItem::SetItem});
}

void UIExpeditionItem::SetData(std::shared_ptr<DataSaveExpedition> record, Action actionSendExpedition,
                               Action actionReward)
{
    m_dataSaveExpedition = std::move(record);
    m_actionSendExpedition = std::move(actionSendExpedition);
    m_actionReward = std::move(actionReward);
    SetItem();
}

void UIExpeditionItem::SetItem()
{
    // The record is null until SetData, and a redraw before then, or for a type without a table
    // row, leaves everything as it is.
    const TableExpedition* table =
        m_dataSaveExpedition ? Game::Progress().GetDataTableExpedition(m_dataSaveExpedition->m_type) : nullptr;
    if (!table)
        return;
    const Look look = LookOf(m_dataSaveExpedition->m_state);
    const bool isBack = m_dataSaveExpedition->m_state == COMEPLTE;
    m_textExplain->SetText(Format(look.explainFormat, TranslateUnlessEmpty(look.explainKey)));
    m_textExplainCompelete->SetActive(isBack);
    m_objOpenBox->SetActive(isBack);
    m_imgBox->SetSprite(LoadExpeditionBox(m_dataSaveExpedition->m_type, isBack));
    SetButton(table->opencost_gems);
    SetTimer(table->time_hour);
}

void UIExpeditionItem::SetButton(int gemPrice)
{
    const EXPEDITION_STATE state = m_dataSaveExpedition->m_state;
    const Look look = LookOf(state);
    const bool isReady = state == ENABLE;
    const bool wasEverSent = m_dataSaveExpedition->m_isEverExpedition;

    m_btnExpedition->SetInteractable(isReady || state == COMEPLTE);
    // A price overrides the state's colour only when the trip can start: ENABLE is violet at a
    // price of 10 and green at 0, while DISABLE stays grey at either price.
    m_imgBtnPad->SetSprite(
        Sprite::Load(Format("Interface/button_{0}", isReady && gemPrice > 0 ? "violet" : look.buttonColour)));
    m_shinyEffect->SetEnabled(isReady);
    m_textBtnExplain->SetText(TranslateUnlessEmpty(look.buttonKey));
    m_objBtnGem->SetActive(gemPrice > 0 && IsInHarbour(state));
    m_textBtnGemCount->SetText(std::to_string(gemPrice));
    // A row that is not open yet shows its lock, so that its grey button reads as locked rather than blank.
    m_objBtnLock->SetActive(state == WAIT_OPEN || state == CLOSE);
    // The two badges never show together: this one marks a finished trip or a ready kind that was
    // never sent, the other a ready kind that was sent before.
    m_objAlert->SetActive(state == COMEPLTE || (isReady && !wasEverSent));
    m_objNoAniAlert->SetActive(isReady && wasEverSent);
}

void UIExpeditionItem::SetTimer(int tripHours)
{
    const EXPEDITION_STATE state = m_dataSaveExpedition->m_state;
    m_timer->SetActive(state != CLOSE && state != COMEPLTE);
    m_timer->SetValue(0);
    m_timer->SetLabel(IsInHarbour(state) ? FormatClock(TimeSpan::FromHours(tripHours)) : "");
    // Each redraw ends the previous loop first, or several loops would write to the same gauge,
    // even in a state that has no countdown.
    m_countdown.Stop();
    const bool isCounting = state == WAIT_OPEN || state == EXPEDITING;
    m_timer->ShowBar(isCounting);
    if (isCounting)
        m_countdown = StartRoutine(CountDown());
}

// Has no end of its own: it runs until SetTimer stops it. The record is read again on each turn,
// so a changed completion time shows at the next refresh.
Routine UIExpeditionItem::CountDown()
{
    constexpr double RefreshSeconds = 0.2;
    while (true) {
        const TimeSpan remaining = m_dataSaveExpedition->m_completeTime - DateTime::Now();
        const float length = m_dataSaveExpedition->m_maxTime;
        m_timer->SetLabel(FormatClock(remaining));
        // The gauge fills as time passes: with a length of 3600 seconds and 900 remaining it
        // stands at 1 - 0.25 = 0.75. A length of zero would divide by zero, so it shows a full
        // gauge.
        m_timer->SetValue(length > 0 ? 1 - static_cast<float>(remaining.TotalSeconds()) / length : 1);
        co_await Seconds(RefreshSeconds);
    }
}
