#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "support/DrawingFixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr uint32_t Clear = 0;
constexpr uint32_t OpaqueRed = 0xFFFF0000, OpaqueGreen = 0xFF00FF00, OpaqueBlue = 0xFF0000FF;

/// A pixel of a drawn picture, 0xAARRGGBB with premultiplied alpha.
struct Expected {
    int x, y;
    uint32_t pixel;
    /// The largest difference allowed in each channel, for edges and gradients.
    int slack = 0;
};

bool IsNear(uint32_t pixel, const Expected& expected)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int have = static_cast<int>(pixel >> shift & 0xFF);
        const int want = static_cast<int>(expected.pixel >> shift & 0xFF);
        if (std::abs(have - want) > expected.slack)
            return false;
    }
    return true;
}

} // namespace

class PictureTest : public DrawingFixture {
protected:
    /// A picture of 20 x 20 units, drawn to `pixels` x `pixels`.
    Bitmap DrawPicture(std::string_view shapes, std::string_view attributes, int pixels)
    {
        AddPicture("drawn", 20, shapes, attributes);
        const std::shared_ptr<Picture> picture = Picture::Open("drawn", Resources::Find("drawn", ".svg").value());
        Bitmap bitmap(pixels, pixels);
        EXPECT_EQ(picture->DrawRows(bitmap, 0, pixels).message, "") << shapes;
        return bitmap;
    }
};

TEST_F(PictureTest, DrawsWhatTheArtIsMadeOf)
{
    const struct {
        const char* shapes;
        const char* attributes;
        std::vector<Expected> pixels;
        int size = 20;
    } cases[] = {
        // Relative commands, lines implied after a move, and a second shape that starts where the first closed.
        {"<path d='m2 2h6v6H2z m10 0 6 0 0 6-6 0z' fill='#f00'/>",
         "",
         {{5, 5, OpaqueRed}, {15, 5, OpaqueRed}, {10, 5, Clear}, {5, 12, Clear}}},
        // Arcs whose flags run into the numbers after them, drawn at twice the size.
        {"<path d='M10 2a8 8 0 100 16a8 8 0 100-16z' fill='#0f0'/>",
         "",
         {{20, 20, OpaqueGreen}, {6, 20, OpaqueGreen}, {33, 20, OpaqueGreen}, {2, 2, Clear}, {36, 36, Clear}},
         40},
        // A smooth quadratic mirrors the last control point, so its hump hangs down to y = 15.
        {"<path d='M0 10Q5 0 10 10T20 10' fill='none' stroke='#00f' stroke-width='2'/>",
         "",
         {{15, 14, OpaqueBlue, 60}, {15, 5, Clear}, {5, 5, OpaqueBlue, 60}}},
        // The first transformation is the outermost, and a rotation may have a centre.
        {"<g transform='translate(10 0) scale(2)'><rect width='4' height='4' fill='#f00'/></g>"
         "<rect x='1' y='9' width='8' height='2' fill='#00f' transform='rotate(90 5 10)'/>",
         "",
         {{16, 6, OpaqueRed}, {9, 2, Clear}, {5, 7, OpaqueBlue}, {2, 10, Clear}}},
        // Clips cut to their shape, also within each other, and their shape may be moved.
        {"<clipPath id='round'><circle cx='10' cy='10' r='5'/></clipPath>"
         "<clipPath id='left'><rect width='5' height='20' transform='translate(5 0)'/></clipPath>"
         "<g clip-path='url(#round)'><rect width='20' height='20' fill='#f00'/>"
         "<g clip-path='url(#left)'><rect width='20' height='20' fill='#00f'/></g></g>",
         "",
         {{12, 10, OpaqueRed}, {7, 10, OpaqueBlue}, {2, 2, Clear}, {10, 3, Clear}, {3, 10, Clear}}},
        // A group's opacity is the group's as a whole, a fill's that fill's alone.
        {"<g opacity='0.5'><rect width='10' height='10' fill='#f00'/><rect x='5' width='10' height='10' "
         "fill='#00f'/></g>"
         "<rect y='12' width='10' height='8' fill='#0f0' fill-opacity='0.5'/>"
         "<rect x='5' y='12' width='10' height='8' fill='#0f0' fill-opacity='0.5'/>",
         "",
         {{7, 5, 0x80000080, 1}, {2, 5, 0x80800000, 1}, {2, 16, 0x80008000, 1}, {7, 16, 0xBF00BF00, 2}}},
        // Gradients run across the shape's own bounds unless they are in the picture's units; past the ends they pad.
        {"<linearGradient id='ramp'><stop offset='0' stop-color='#000'/><stop offset='1' stop-color='#fff'/>"
         "</linearGradient>"
         "<linearGradient id='wide' gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='20' y2='0'>"
         "<stop offset='0' stop-color='#000'/><stop offset='100%' stop-color='#fff'/></linearGradient>"
         "<radialGradient id='glow'><stop offset='0' stop-color='#fff'/><stop offset='1' stop-color='#f00'/>"
         "</radialGradient>"
         "<rect x='10' width='10' height='5' fill='url(#ramp)'/><rect x='10' y='5' width='10' height='5' "
         "fill='url(#wide)'/>"
         "<rect y='10' width='10' height='10' fill='url(#glow)'/>",
         "",
         {{10, 2, 0xFF0D0D0D, 4},
          {19, 2, 0xFFF2F2F2, 4},
          {10, 7, 0xFF868686, 4},
          {5, 15, 0xFFFFF0F0, 40},
          {0, 10, OpaqueRed, 4}}},
        // Dashes, a rounded rectangle, and paint that a group passes on.
        {"<path d='M0 2H20' stroke='#f00' stroke-width='4' stroke-dasharray='4 4' fill='none'/>"
         "<rect y='6' width='8' height='8' rx='3' fill='#00f'/>"
         "<g fill='#0f0' stroke='#00f' stroke-width='2'><rect x='12' y='12' width='6' height='6'/></g>",
         "",
         {{2, 2, OpaqueRed},
          {6, 2, Clear},
          {10, 2, OpaqueRed},
          {0, 6, Clear, 8},
          {4, 10, OpaqueBlue},
          {0, 10, OpaqueBlue},
          {15, 15, OpaqueGreen},
          {12, 15, OpaqueBlue}}},
        // A view box puts its own origin where it says.
        {"<circle r='3' fill='#00f'/>", "viewBox='-10 -10 20 20'", {{10, 10, OpaqueBlue}, {2, 2, Clear}}},
    };
    for (const auto& [shapes, attributes, pixels, size] : cases) {
        const Bitmap bitmap = DrawPicture(shapes, attributes, size);
        for (const Expected& expected : pixels) {
            const uint32_t pixel = bitmap.GetPixel(expected.x, expected.y);
            EXPECT_TRUE(IsNear(pixel, expected)) << shapes << "\nat " << expected.x << ", " << expected.y << ": "
                                                 << fmt::format("{:08X} instead of {:08X}", pixel, expected.pixel);
        }
    }
}

TEST_F(PictureTest, WhatAPictureCannotHoldIsNamedWithItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<text>Baa</text>", "do not support <text>"},
        {"<rect width='4' height='4' style='fill:#f00'/>", "attribute style of <rect>"},
        {"<rect width='4' height='4' fill='red'/>", "malformed fill=\"red\""},
        {"<path d='M0 0L5'/>", "malformed d="},
        {"<path d='M0 0L5 5' transform='twist(4)'/>", "malformed transform="},
        {"<g clip-path='url(#nowhere)'/>", "#nowhere, which is no <clipPath>"},
        {"<clipPath id='two'><rect width='2' height='2'/><circle r='2'/></clipPath><g clip-path='url(#two)'/>",
         "holds one shape"},
        // What the art kit never writes is refused rather than drawn some other way.
        {"<use href='#a'/>", "do not support <use>"},
        {"<image width='4' height='4' href='x.png'/>", "do not support <image>"},
        {"<filter id='f'/>", "do not support <filter>"},
        {"<mask id='m'/>", "do not support <mask>"},
        {"<rect width='4' height='4' filter='url(#f)'/>", "attribute filter of <rect>"},
        {"<rect width='4' height='4' mask='url(#m)'/>", "attribute mask of <rect>"},
        {"<rect width='50%' height='4'/>", "malformed width="},
        {"<rect width='4pt' height='4'/>", "malformed width="},
        {"<rect width='4' height='4' fill='rgb(1,2,3)'/>", "malformed fill="},
        {"<rect width='4' height='4' fill='url(#nowhere)'/>", "#nowhere"},
        {"<linearGradient id='r' spreadMethod='reflect'/><rect width='4' height='4' fill='url(#r)'/>",
         "attribute spreadMethod of <linearGradient>"},
    };
    int number = 0;
    for (const auto& [shapes, message] : cases) {
        const std::string name = fmt::format("faulty{}", ++number);
        AddAsset(name + ".svg",
                 fmt::format("<svg xmlns='http://www.w3.org/2000/svg'\n width='10' height='10'>\n{}</svg>", shapes));
        EXPECT_FALSE(Sprite::Load(name).Check()) << shapes;
        EXPECT_THAT(m_log.Errors(), ElementsAre(AllOf(HasSubstr(name + ".svg:3"), HasSubstr(message)))) << shapes;
        m_log.Clear();
    }
}
