#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Display.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

/// Looks at the pixels that the engine draws. Any error in the log fails the test.
class DrawingFixture : public EngineFixture {
protected:
    static constexpr uint32_t Black = 0x000000, White = 0xFFFFFF, Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF;

    explicit DrawingFixture(const EngineOptions& options = {.isHeadless = true}) : EngineFixture(options) {}
    ~DrawingFixture() override { EXPECT_THAT(m_log.Errors(), testing::IsEmpty()); }

    void AddPicture(const std::string& name, int size, std::string_view shapes, std::string_view attributes = "")
    {
        AddAsset(name + ".svg",
                 fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{0}' {1}>{2}</svg>", size,
                             attributes, shapes));
    }
    /// Puts the elements on the interface.
    Node* Show(std::string_view elements) { return Build(fmt::format("<Rect anchor='fill'>{}</Rect>", elements)); }

    DrawStatistics Draw(double afterSeconds = 0)
    {
        m_engine.Step(afterSeconds);
        m_engine.GetDisplay().Render(m_engine.Root());
        m_frame = m_engine.GetDisplay().ReadPixels();
        return m_engine.GetDisplay().Statistics();
    }
    /// In pixels from the middle of the window, y up.
    uint32_t At(int x, int y) const
    {
        return m_frame.GetPixel(m_frame.GetWidth() / 2 + x, m_frame.GetHeight() / 2 - 1 - y) & White;
    }
    int Count(uint32_t rgb) const
    {
        return static_cast<int>(std::ranges::count(m_frame.GetPixels(), rgb | 0xFF000000));
    }

    LogCapture m_log;
    Bitmap m_frame;
};
