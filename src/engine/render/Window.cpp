/*
 * Runs a window through SDL: it starts the video subsystem, opens the window and its renderer,
 * draws premultiplied triangles and paces the frames. Construction goes video, window, renderer
 * and then a warm-up that already uses the drawing methods; the members are destroyed in the
 * reverse order. A frame is Clear, some DrawTriangles calls and Present. SDL batches the draws, so
 * the methods that read pixels back also force out what is queued.
 */
#include "engine/render/Window.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

// The vertices reach SDL_RenderGeometry by a cast, so both structs need the same layout: two
// floats, four colour bytes, two floats, 20 bytes in all. This catches a change of size, but not
// fields that swap places.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

namespace {

constexpr auto FrameTime = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr int RefreshRateForVsync = 60;
constexpr PixelSize SmallestWindow{180, 320};
constexpr float LargestShareOfDesktop = 0.92f;
constexpr int BytesPerPixel = sizeof(uint32_t);

// Adds the source to the destination scaled by one minus the source's alpha. Half-transparent
// white is stored as 128, 128, 128, 128 and gives 128 over black; SDL's ordinary blend would
// multiply by alpha again and give 64.
SDL_BlendMode PremultipliedBlend()
{
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

/// With no display SDL falls back on a driver that shows nothing, which is of no use to a player.
bool FellBackOnInvisibleDriver()
{
    // The name is null until a video driver has started, so this may run only after
    // SDL_InitSubSystem has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it is accepted even if it shows nothing.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

PixelSize FitToDesktop(PixelSize size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.width <= desktop.w && size.height <= desktop.h))
        return size;
    // The tighter side decides, and the proportions are kept: 1080x1920 on a usable 1920x1080
    // gives 0.92 * 0.5625, so 558x993.
    const float scale = LargestShareOfDesktop * std::min(static_cast<float>(desktop.w) / size.width,
                                                         static_cast<float>(desktop.h) / size.height);
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

/// Waiting for a slower display would cost frames.
bool DisplayKeepsOurPace()
{
    SDL_DisplayMode mode;
    // One less is let through because a 59.94 Hz mode may be reported as 59. A rate of 0, which
    // means unspecified, leaves vsync off.
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate >= RefreshRateForVsync - 1;
}

} // namespace

Window::Video::Video(bool headless)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The override outranks SDL_VIDEODRIVER in the environment. The reset gives that variable its
    // say again after an earlier headless window.
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (headless || !FellBackOnInvisibleDriver())
            return;
        // The constructor is about to throw, so the destructor will not run; the successful start
        // has to be undone here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session, "
                             "or set DISPLAY or WAYLAND_DISPLAY.");
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, PixelSize size, bool headless)
    : m_video(headless), m_window(nullptr, SDL_DestroyWindow), m_renderer(nullptr, SDL_DestroyRenderer)
{
    if (!headless)
        size = FitToDesktop(size);
    const Uint32 flags = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, flags | SDL_WINDOW_OPENGL));
    // A window that failed leaves the renderer null too, so the one check below covers both.
    if (m_window) {
        const Uint32 vsync = !headless && DisplayKeepsOurPace() ? SDL_RENDERER_PRESENTVSYNC : 0;
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    }
    if (!m_renderer)
        throw std::runtime_error(fmt::format(
            "Cannot draw: {}. Install an OpenGL driver; Mesa's (libgl1-mesa-dri) will do.", SDL_GetError()));
    if (!headless)
        SDL_SetWindowMinimumSize(m_window.get(), SmallestWindow.width, SmallestWindow.height);
    WarmUp();
}

void Window::WarmUp()
{
    // Mesa's software driver compiles code for each new mix of blending and texture shape (whether each side is a
    // power of two) when it first draws it, several ms each, which would fall on the first frame of a later screen.
    // Each mix is drawn once now, small, where the first frame clears it away.
    const Vertex corners[] = {
        {0, 0, 255, 255, 255, 255, 0, 0}, {4, 0, 255, 255, 255, 255, 1, 0}, {0, 4, 255, 255, 255, 255, 0, 1}};
    std::vector<Texture> textures{nullptr};
    // Both sides a power of two, neither, only the width, only the height. With the null texture
    // for plain colour and two blend modes that makes ten draws.
    for (const PixelSize size : {PixelSize{4, 4}, PixelSize{3, 3}, PixelSize{4, 3}, PixelSize{3, 4}}) {
        textures.push_back(CreateTexture(size));
        Upload(textures.back(), 0, 0, Bitmap(size.width, size.height, 0xFFFFFFFF));
    }
    for (const Texture& texture : textures) {
        for (const bool blend : {false, true})
            DrawTriangles(texture.get(), corners, blend);
    }
    Finish();
}

PixelSize Window::GetPixelSize() const
{
    PixelSize size;
    SDL_GetRendererOutputSize(m_renderer.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::GetPointSize() const
{
    PixelSize size;
    SDL_GetWindowSize(m_window.get(), &size.width, &size.height);
    return size;
}

float Window::GetPixelsPerInch() const
{
    float density = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window.get()), &density, nullptr, nullptr) == 0 ? density : 0;
}

void Window::SetIcon(Bitmap& icon)
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.GetPixels().data(), icon.GetWidth(), icon.GetHeight(), 32,
                                           icon.GetWidth() * BytesPerPixel, SDL_PIXELFORMAT_ARGB8888);
    // SDL makes its own copy of the icon, so the surface, which only borrows the bitmap's pixels,
    // can go at once.
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

Texture Window::CreateTexture(PixelSize size)
{
    SDL_Texture* texture = SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             size.width, size.height);
    if (!texture) {
        Log::Error("Cannot make a texture of {}x{}: {}", size.width, size.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // SDL_DestroyRenderer frees the renderer's textures itself, so a handle that outlived it would
    // destroy its texture a second time.
    return {texture, SDL_DestroyTexture};
}

void Window::Upload(const Texture& texture, int x, int y, const Bitmap& pixels)
{
    const SDL_Rect area{x, y, pixels.GetWidth(), pixels.GetHeight()};
    SDL_UpdateTexture(texture.get(), &area, pixels.GetPixels().data(), pixels.GetWidth() * BytesPerPixel);
}

void Window::Clear(uint8_t red, uint8_t green, uint8_t blue)
{
    SDL_SetRenderDrawColor(m_renderer.get(), red, green, blue, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_renderer.get());
}

void Window::DrawTriangles(SDL_Texture* texture, std::span<const Vertex> vertices, bool blend)
{
    const SDL_BlendMode mode = blend ? PremultipliedBlend() : SDL_BLENDMODE_NONE;
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    // The mode sticks to either, so it is set anew for each call.
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(m_renderer.get(), mode);
    SDL_RenderGeometry(m_renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), nullptr, 0);
}

void Window::Present()
{
    SDL_RenderPresent(m_renderer.get());
    // A late frame is made up for by the next one only: there is no burst after a stall.
    m_nextFrame = std::max(m_nextFrame + FrameTime, std::chrono::steady_clock::now() - FrameTime);
    // After a stall of 100 ms the target lies one frame in the past, so this returns at once and
    // the next frame is due now, not six frames ago. The first call, starting from the clock's
    // epoch, behaves the same.
    std::this_thread::sleep_until(m_nextFrame);
}

void Window::Finish()
{
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    // The pixel itself is thrown away; reading it makes SDL send its queue and wait for the
    // result.
    SDL_RenderReadPixels(m_renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, BytesPerPixel);
}

// Must come before Present, after which the contents of the back buffer are no longer defined.
Bitmap Window::ReadPixels()
{
    const PixelSize size = GetPixelSize();
    Bitmap frame(size.width, size.height);
    SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.GetPixels().data(),
                         size.width * BytesPerPixel);
    // The alpha left in the frame buffer means nothing for a finished picture, so it is made
    // opaque: 0x00102030 becomes 0xFF102030.
    for (uint32_t& pixel : frame.GetPixels())
        pixel |= 0xFF000000;
    return frame;
}
