#pragma once

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <vector>

/// A headless engine with the project's assets, and no game.
class EngineFixture : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit EngineFixture(const EngineOptions& options = {.isHeadless = true});
    ~EngineFixture() override;

    void Step(int frames = 1);
    void Play(double seconds);

    /// Adds an asset, such as "Parts/Box.xml", in front of the project's.
    void AddAsset(std::string_view file, std::string_view text);
    /// A rectangle that covers the screen.
    Node* Canvas();
    /// Instantiates a template written in the test, on the canvas unless a parent is given.
    Node* Build(std::string_view xml, Node* parent = nullptr);

    /// Positions are in screen space: canvas units from the lower left.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Screenshot(const std::filesystem::path& file);

    Engine m_engine;

private:
    TempFolder m_assets;
    std::vector<std::filesystem::path> m_projectFolders;
    Ref<Node> m_canvas;
    int m_builtCount = 0;
};
