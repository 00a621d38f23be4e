#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Bitmap;
class Graphic;
struct EngineOptions;
class Node;
class Sprite;

struct DrawStatistics {
    /// Of the last frame.
    int drawCalls = 0;
    std::size_t textureBytes = 0;
    /// Of the last frame: the graphics sent again as an earlier frame painted them.
    int keptGraphics = 0;
    /// Since the start.
    std::size_t rastersMade = 0;
};

/// Something the player did to the window.
struct DisplayEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Touches,
        Back,
        Text,
        Backspace,
        Minimised,
        Restored,
        Close
    };
    Kind kind;
    /// In screen space.
    Vec2 position{0};
    /// Notches, positive away from the player.
    float wheel = 0;
    std::string text;
    /// Every finger that is now on a touch screen. The first is also the pointer.
    std::vector<Vec2> touches;
};

/// The window, or its off-screen twin. Screen space is in canvas units, with the origin at the canvas's lower left.
class Display {
public:
    /// Throws std::runtime_error, with a message for the player, when a window is wanted and there is no display.
    explicit Display(const EngineOptions& options);
    ~Display();

    /// 720 x 1280, grown along one axis to fill the window, up to 3:4.
    Vec2 CanvasSize() const;
    /// 0 when it is not known.
    float CanvasUnitsPerInch() const;

    /// Sleeps for at most `waitSeconds` when there is none. SIGINT and SIGTERM arrive as Close.
    std::vector<DisplayEvent> PollEvents(double waitSeconds);
    /// Draws the tree through both cameras and shows it.
    void Draw(Node& root);
    /// Asks for the memory that the last frame's drawing read, without waiting for it; nothing unless a frame was
    /// drawn since the last ask. The step reads much of it too, so the game asks before each step.
    void AskForLastFrame();
    /// Draws the tree and writes it as a PNG file.
    bool SaveScreenshot(Node& root, const std::filesystem::path& file);

    void SetIcon(const Sprite& icon);

    /// These measure drawing. Render draws the tree without showing it, and Replay sends that frame's batches again.
    /// Both return when the pixels are there.
    void Render(Node& root);
    void Replay();
    DrawStatistics Statistics() const;
    /// What Render drew.
    Bitmap ReadPixels();
    /// The graphics that drawing the tree now would paint, from back to front, without drawing it.
    std::vector<Graphic*> PaintOrder(const Node& root) const;

    /// Lets go of the pictures and glyphs that nothing has drawn in the last frame, such as a scene's just gone.
    void ReleaseUnused();

    /// When the options spread openings, `node` and all below it are left out of the frames until every picture and
    /// glyph that it showed when drawing first reached it is ready, drawn meanwhile on threads of their own, and for
    /// `EngineOptions::longestHoldSeconds` at most. What is ready at once is drawn at once. The node is never asked
    /// for anything unless drawing reaches it, so it may be destroyed while held.
    void HoldUntilReady(const Node& node);
    /// True while a node is held.
    bool IsHolding() const;
    /// True while `node` or a node above it is held.
    bool IsHeld(const Node& node) const;
    /// When the options spread openings, the pictures and glyphs that `node` and all below it will show once it stands
    /// at each of `places` (local positions, in its parent's units) are drawn ahead on the threads that draw for held
    /// nodes: a list about to move asks for what will come into view. A node held meanwhile waits for them too, so a
    /// screen that opens with a move shows once the move can run smoothly. A later ask for the same node replaces it.
    void DrawAhead(const Node& node, std::vector<Vec2> places);

    static void SetClipboardText(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
