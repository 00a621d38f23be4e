#pragma once

#include "engine/base/Signal.h"
#include "shell/services/Facade.h"

/// Keeps the push subscription as the player chose it. The state changes only when the provider confirms a request.
class PushMessagingManager : public Facade<PushMessagingManager> {
public:
    /// Asks the provider again for the stored choice.
    void Init();

    bool GetSubState() const { return m_isSub; }
    void SubPush() { Request(true); }
    void UnSubPush() { Request(false); }
    /// Asks for the opposite of the present state.
    void ChangeSub() { Request(!m_isSub); }

    void AddSubEvent(Callback<> listener) { m_eventChangeSub.Add(std::move(listener)); }
    void RemoveSubEvent(const Callback<>& listener) { m_eventChangeSub.Remove(listener); }

private:
    void Request(bool isSub);
    void ChangeSub(bool isSub);

    bool m_isSub = false;
    Signal<> m_eventChangeSub;
};
