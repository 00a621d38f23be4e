#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

#include <string>

/// One line that the player types into after tapping it. It shows the text in its label with the id "value".
class TextField : public Component, public PressHandler {
public:
    Signal<const std::string&> OnValueChanged;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    void OnPointerClick(const PointerEvent&) override;

private:
    void OnAttach() override;
    void OnUpdate() override;
    void Show();

    Wired<Text> m_label{this, "value"};
    std::string m_text;
    bool m_hasFocus = false;
};
