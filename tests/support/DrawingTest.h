/*
 * Builds a headless engine over a temporary asset folder and reads what it draws back as pixels. A
 * test writes pictures and templates, Draw steps and renders the engine and keeps the frame, and
 * At and Count then look at that kept frame. They show the last Draw, so a change made after it is
 * not seen until the next one.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// A headless engine with assets of the test's own, and a look at the pixels that it draws.
class DrawingTest : public testing::Test {
protected:
    static constexpr uint32_t Black = 0x000000, White = 0xFFFFFF, Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF;

    DrawingTest()
    {
        Resources::SetFolders({m_assets.Path()});
        Restart(720, 1280);
    }
    ~DrawingTest() override
    {
        // The engine goes before the folders are put back, and the temporary folder is deleted
        // after both, when the members are destroyed.
        EXPECT_THAT(m_log.Errors(), testing::IsEmpty());
        m_engine.reset();
        Resources::SetFolders(m_gameFolders);
    }

    void Restart(int width, int height)
    {
        // Emplacing destroys the previous engine first, so node pointers obtained before a restart
        // must not be used after it.
        m_engine.emplace(EngineOptions{.width = width, .height = height, .isHeadless = true});
    }
    void AddPicture(const std::string& name, int size, std::string_view shapes, std::string_view attributes = "")
    {
        m_assets.Write(name + ".svg",
                       fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{0}' {1}>{2}</svg>",
                                   size, attributes, shapes));
    }
    Node* Build(std::string_view xml)
    {
        // A fresh number for each call keeps an earlier template's file from being overwritten.
        const std::string name = fmt::format("Template{}", ++m_templateCount);
        m_assets.Write(name + ".xml", xml);
        return Templates::Instantiate(name, &m_engine->Root());
    }
    /// Puts the elements on the interface.
    Node* Show(std::string_view elements) { return Build(fmt::format("<ScreenCanvas>{}</ScreenCanvas>", elements)); }

    DrawStatistics Draw(double afterSeconds = 0)
    {
        m_engine->Step(afterSeconds);
        m_engine->GetDisplay().Render(m_engine->Root());
        m_frame = m_engine->GetDisplay().ReadPixels();
        return m_engine->GetDisplay().Statistics();
    }
    /// In pixels from the middle of the window, y up.
    uint32_t At(int x, int y) const
    {
        // In a frame of 720 by 1280, At(0, 0) reads column 360 of row 639, just above the middle.
        // The mask drops the alpha byte.
        return m_frame.GetPixel(m_frame.GetWidth() / 2 + x, m_frame.GetHeight() / 2 - 1 - y) & White;
    }
    // The colour is given full alpha before comparing, so a translucent pixel of the same colour
    // is not counted.
    int Count(uint32_t rgb) const { return static_cast<int>(std::ranges::count(m_frame.GetPixels(), rgb | 0xFF000000)); }

    // Read while the members are initialised, before the constructor's body replaces the folders.
    const std::vector<std::filesystem::path> m_gameFolders = Resources::Folders();
    TempFolder m_assets;
    LogCapture m_log;
    std::optional<Engine> m_engine;
    Bitmap m_frame;
    int m_templateCount = 0;
};
