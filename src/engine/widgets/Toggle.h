#pragma once

#include "engine/scene/Wired.h"
#include "engine/widgets/Button.h"

/// A button that each click turns on or off. It shows its nodes with the id "on" or those with the id "off".
class Toggle : public Button {
public:
    Signal<bool> OnValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);

    void Configure(const Attributes& attributes) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    WiredList<Node> m_on{this, "on", Wiring::Optional};
    WiredList<Node> m_off{this, "off", Wiring::Optional};
    bool m_isOn = false;
};
