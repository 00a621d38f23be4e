#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cairo.h>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// What a picture's SVG file draws, read once into paths that Cairo fills and strokes at once. It knows what our art is
/// made of: groups, paths, circles, ellipses and rectangles, clip paths of one shape, plain colours and gradients.
/// Anything else is an error rather than a picture drawn otherwise than it was meant. Drawing changes nothing, so
/// several threads may draw one at once.
class Shapes {
public:
    struct Error {
        std::string message;
        /// Into the text.
        std::ptrdiff_t offset = 0;
    };

    /// Reads `text`, which it may change; on failure fills `error`.
    static std::optional<Shapes> Read(std::string& text, Error& error);

    /// Draws the picture onto a viewport of `size` units at the pen's own transformation.
    void Draw(cairo_t* pen, Vec2 size) const;

    // How the shapes are kept.
    struct Colour {
        double red = 0, green = 0, blue = 0, alpha = 1;
    };
    struct Paint {
        enum class Kind { None, Colour, Gradient };
        Kind kind = Kind::None;
        Colour colour;
        int gradient = -1;
        /// Of a gradient; a colour has it in its alpha.
        double opacity = 1;
    };
    struct Gradient {
        bool isRadial = false;
        /// In shares of the shape's bounds, else in its own units.
        bool isInBounds = true;
        /// x1 y1 x2 y2, or cx cy r fx fy.
        std::array<double, 5> geometry{};
        std::vector<std::pair<double, Colour>> stops;
    };
    struct Stroke {
        double width = 1;
        double miterLimit = 4;
        cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
        cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
        std::vector<double> dashes;
        double dashOffset = 0;
    };
    /// A stretch of path data.
    /// An upright rectangle: left, top, right, bottom.
    struct Box {
        double left = 0, top = 0, right = 0, bottom = 0;

        bool Meets(const Box& other) const
        {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
        Box Intersection(const Box& other) const;
    };
    /// A stretch of path data.
    struct Path {
        std::size_t start = 0;
        int length = 0;
        /// Around all its points.
        Box bounds;
    };
    struct Clip {
        Path path;
        cairo_matrix_t transform;
        cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING;
    };
    /// One element. A group opens, its children follow, and it closes; a shape stands alone.
    struct Item {
        enum class Kind { Shape, Open, Close };
        Kind kind = Kind::Shape;
        /// Of an opening: the item that closes it.
        std::size_t end = 0;
        /// Whether the element has a transformation, clip or opacity of its own.
        bool hasFrame = false;
        bool hasTransform = false;
        cairo_matrix_t transform;
        int clip = -1;
        double opacity = 1;
        Path path;
        Paint fill;
        Paint stroke;
        cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING;
        int strokeStyle = -1;
    };

private:
    friend class ShapesReader;

    /// False when nothing inside can be seen. Pushes what can be seen inside onto `visible`, and Close pops it.
    bool Open(cairo_t* pen, const Item& item, std::vector<Box>& visible) const;
    void Close(cairo_t* pen, const Item& item, std::vector<Box>& visible) const;
    void DrawShape(cairo_t* pen, const Item& item, const Box& visible) const;
    void Append(cairo_t* pen, const Path& path) const;
    /// The clip's outline as the path, and its rule.
    void AppendClip(cairo_t* pen, const Clip& clip) const;
    /// False when the paint shows nothing.
    bool SetSource(cairo_t* pen, const Paint& paint) const;

    glm::dvec2 m_viewBoxOrigin{0};
    glm::dvec2 m_viewBoxSize{0};
    bool m_hasViewBox = false;
    std::vector<Item> m_items;
    std::vector<Clip> m_clips;
    std::vector<Gradient> m_gradients;
    std::vector<Stroke> m_strokes;
    /// Every path end to end, as Cairo takes them.
    std::vector<cairo_path_data_t> m_pathData;
};
