#pragma once

#include "engine/render/Graphic.h"

#include <string>

/// A label, in any script. `<color=#rrggbb>`, `<color=red>` and `<size=N>` are markup; all else prints as it stands.
class Text : public Graphic {
public:
    /// The language of all labels, such as "ja", which picks among the forms of shared characters.
    static void SetLanguage(std::string tag);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    /// Without the markup.
    std::string GetPlainText() const;
    float GetFontSize() const;
    void SetFontSize(float size);

    void Configure(const Attributes& attributes) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    bool CanShrink() const override { return true; }
    void Paint(Painter& painter) override;

private:
    std::string m_text;
};
