#pragma once

#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

/// A line near the top of the screen with the frame rate, its extremes and its average.
class FPSChecker : public Component {
public:
    void ResetFPSValue() { m_samples = {}; }

    /// `fontDivisor`: the font's size is twice the screen's height divided by it.
    void Configure(const Attributes& attributes) override;

private:
    static constexpr int DefaultFontDivisor = 50;
    struct Samples {
        float sum = 0;
        float count = 0;
        float min = 100;
        float max = 0;
    };

    void OnCreate() override { m_buttonReset->OnClick.Add({this, &FPSChecker::ResetFPSValue}); }
    void OnUpdate() override;
    void Arrange();

    Wired<Node> m_line{this, "m_line"};
    Wired<Text> m_text{this, "m_text"};
    Wired<Button> m_buttonReset{this, "m_buttonReset"};
    int m_fontSize = DefaultFontDivisor;
    Samples m_samples;
    /// Smoothed, in seconds.
    float m_deltaTime = 0;
};
