#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

#include <cstdint>
#include <string>

/// A bar of any width that fills from the left, with a label across it.
class Gauge : public Component {
public:
    float GetValue() const { return m_value; }
    /// From 0 to 1; anything beyond is cut.
    void SetValue(float share);
    /// Also labels the bar "3/5". A count beyond the target reads as the target.
    void SetProgress(std::int64_t count, std::int64_t target);
    void SetFill(Sprite sprite) { m_fill->GetComponent<Image>()->SetSprite(std::move(sprite)); }
    void SetLabel(std::string text) { m_label->SetText(std::move(text)); }
    /// A hidden bar leaves its label, such as a time that is not yet running.
    void ShowBar(bool shown);
    bool IsBarShown() const { return m_isBarShown; }

    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override { SetValue(m_value); }

    Wired<Node> m_fill{this, "fill"};
    Wired<Text> m_label{this, "label"};
    float m_value = 0;
    bool m_isBarShown = true;
};
