#pragma once

#include "engine/render/Bitmap.h"

#include <chrono>
#include <memory>
#include <span>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// A corner of a triangle: pixels from the top left, a premultiplied colour, and a place in the texture.
struct Vertex {
    float x;
    float y;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t alpha;
    float u;
    float v;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

using Texture = std::shared_ptr<SDL_Texture>;

/// The desktop window and its renderer. Its textures must be dropped before it is.
class Window {
public:
    /// Throws std::runtime_error, with a message for the player. A headless window needs no display.
    Window(const std::string& title, PixelSize size, bool headless);

    PixelSize GetPixelSize() const;
    /// The size in the units that the desktop reports the pointer in.
    PixelSize GetPointSize() const;
    /// 0 when the display does not say.
    float GetPixelsPerInch() const;
    void SetIcon(Bitmap& icon);

    Texture CreateTexture(PixelSize size);
    void Upload(const Texture& texture, int x, int y, const Bitmap& pixels);

    void Clear(uint8_t red, uint8_t green, uint8_t blue);
    /// One draw call. Without a texture the triangles are plain colour.
    void DrawTriangles(SDL_Texture* texture, std::span<const Vertex> vertices, bool blend);
    /// Shows the frame, and waits as long as it takes to keep to 60 a second.
    void Present();
    /// Waits until everything sent has been drawn.
    void Finish();
    Bitmap ReadPixels();

private:
    /// Has the graphics driver ready for every kind of draw call the game makes.
    void WarmUp();

    struct Video {
        explicit Video(bool headless);
        ~Video();
    };

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_renderer;
    std::chrono::steady_clock::time_point m_nextFrame;
};
