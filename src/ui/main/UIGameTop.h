#pragma once

#include "engine/scene/Wired.h"
#include "engine/widgets/Button.h"
#include "ui/main/CurrencyCounters.h"

/// The currency bar of a screen that hides the main one. `<Include src="UI/UIGameTop"/>` lays it along the top of its
/// parent, 96 high.
class UIGameTop : public Component {
public:
    /// Offers to restore purchases, except on Android. The callback hears whether that worked.
    void SetRestoreEvent(Callback<bool> actionRestore);

    Node* GetGoldPosition() const { return m_counters->GetGoldPosition(); }
    Node* GetGemPosition() const { return m_counters->GetGemPosition(); }

private:
    void OnCreate() override;

    Wired<CurrencyCounters> m_counters{this, "m_counters"};
    Wired<Button> m_btnRestore{this, "m_btnRestore"};
    Callback<bool> m_actionRestore;
};
