/*
 * Drives an engine in fixed frames, with the test's own folder searched ahead of the project's.
 * Templates are written there as files and then instantiated, and touches are posted as pointer
 * events with a step after each, so the engine meets them in separate frames.
 */
#include "support/EngineFixture.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/widgets/ScreenCanvas.h"

#include <cmath>

// The engine is constructed before the folders are read, so the list restored at the end is the
// one in force after its start.
EngineFixture::EngineFixture(const EngineOptions& options) : m_engine(options), m_projectFolders(Resources::Folders())
{
    auto folders = m_projectFolders;
    folders.insert(folders.begin(), m_assets.Path());
    Resources::SetFolders(folders);
}

EngineFixture::~EngineFixture()
{
    Resources::SetFolders(m_projectFolders);
}

void EngineFixture::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        m_engine.Step(FrameSeconds);
}

void EngineFixture::Play(double seconds)
{
    // Rounding keeps a division that lands just under a whole number from losing a frame: half a
    // second is 30 frames.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void EngineFixture::AddAsset(std::string_view file, std::string_view text)
{
    m_assets.Write(file, text);
}

Node* EngineFixture::Canvas()
{
    if (!m_canvas)
        m_canvas = Node::Create("Canvas")->AddComponent<ScreenCanvas>()->GetNode();
    return m_canvas;
}

Node* EngineFixture::Build(std::string_view xml, Node* parent)
{
    const std::string path = "Test" + std::to_string(++m_builtCount);
    AddAsset(path + ".xml", xml);
    return Templates::Instantiate(path, parent ? parent : Canvas());
}

void EngineFixture::Tap(Vec2 position)
{
    // A press, one move on the spot and a release, which takes three frames.
    Drag(position, position, 1);
}

void EngineFixture::Drag(Vec2 from, Vec2 to, int frames)
{
    const auto send = [this](DisplayEvent::Kind kind, Vec2 position) {
        Input::Get().Post({kind, position});
        Step();
    };
    send(DisplayEvent::Kind::PointerDown, from);
    // Counting from 1 makes the last move land exactly on the target before the release. With 10
    // frames the moves go to 0.1, 0.2 and so on up to 1.0 of the way, and the drag takes 12 steps.
    for (int frame = 1; frame <= frames; ++frame)
        send(DisplayEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    send(DisplayEvent::Kind::PointerUp, to);
}

void EngineFixture::Screenshot(const std::filesystem::path& file)
{
    m_engine.Root().RebuildLayout();
    EXPECT_TRUE(m_engine.GetDisplay().SaveScreenshot(m_engine.Root(), file));
}
