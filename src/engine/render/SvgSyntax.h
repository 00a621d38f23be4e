#pragma once

#include "engine/render/Shapes.h"

#include <algorithm>
#include <cairo.h>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

/// The small languages inside the attributes of a picture's SVG: numbers, colours, transformations and path data.
namespace svg {

using Vec2d = glm::dvec2;

/// How far along a quarter of a circle a cubic's control points lie.
inline const double QuarterArc = 4.0 / 3 * std::tan(std::numbers::pi / 8);

inline bool IsSpace(char letter)
{
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

/// Reads numbers, flags and letters off the front of a text, with white space and at most one comma between them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) { SkipSpace(); }

    bool IsAtEnd() const { return m_text.empty(); }
    char Peek() const { return m_text.empty() ? '\0' : m_text.front(); }
    bool IsAtNumber() const
    {
        const char letter = Peek();
        return (letter >= '0' && letter <= '9') || letter == '-' || letter == '+' || letter == '.';
    }

    bool Number(double& value)
    {
        std::string_view text = m_text;
        if (text.starts_with('+'))
            text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || !std::isfinite(value))
            return false;
        Advance(static_cast<std::size_t>(end - m_text.data()));
        return true;
    }
    /// An arc's flag, which may run into what follows: "a5 5 0 011 1".
    bool Flag(bool& value)
    {
        if (Peek() != '0' && Peek() != '1')
            return false;
        value = Peek() == '1';
        Advance(1);
        return true;
    }
    char Letter()
    {
        const char letter = Peek();
        Advance(1);
        return letter;
    }
    /// Takes the word if the text goes on with it.
    bool Word(std::string_view word)
    {
        if (!m_text.starts_with(word))
            return false;
        Advance(word.size());
        return true;
    }

private:
    void Advance(std::size_t count)
    {
        m_text.remove_prefix(std::min(count, m_text.size()));
        SkipSpace();
        if (m_text.starts_with(','))
            m_text.remove_prefix(1);
        SkipSpace();
    }
    void SkipSpace()
    {
        while (!m_text.empty() && IsSpace(m_text.front()))
            m_text.remove_prefix(1);
    }

    std::string_view m_text;
};

bool ReadNumber(std::string_view text, double& value);

/// A number, or a percentage of `whole`.
bool ReadLength(std::string_view text, double whole, double& value);

/// "#rgb" or "#rrggbb".
bool ReadColour(std::string_view text, double& red, double& green, double& blue);

/// The id in "url(#id)".
std::optional<std::string_view> ReadReference(std::string_view text);

cairo_matrix_t Identity();

/// A list of transformations; the first is the outermost.
bool ReadTransform(std::string_view text, cairo_matrix_t& matrix);
/// Builds Cairo path data from SVG's shapes.
class PathBuilder {
public:
    explicit PathBuilder(std::vector<cairo_path_data_t>& data) : m_data(data), m_start(data.size()) {}

    Vec2d Current() const { return m_current; }
    bool HasSubpath() const { return m_hasSubpath; }

    void MoveTo(Vec2d point)
    {
        Add(CAIRO_PATH_MOVE_TO, {point});
        m_current = m_subpathStart = point;
        m_hasSubpath = true;
    }
    void LineTo(Vec2d point)
    {
        Add(CAIRO_PATH_LINE_TO, {point});
        m_current = point;
    }
    void CurveTo(Vec2d first, Vec2d second, Vec2d end)
    {
        Add(CAIRO_PATH_CURVE_TO, {first, second, end});
        m_current = end;
    }
    void Close()
    {
        Add(CAIRO_PATH_CLOSE_PATH, {});
        m_current = m_subpathStart;
    }
    /// An elliptical arc as SVG has it: from the current point to `end`.
    void ArcTo(Vec2d radii, double rotation, bool isLarge, bool isSweep, Vec2d end);
    /// A whole ellipse, clockwise on the screen from its right end.
    void Ellipse(Vec2d centre, Vec2d radii)
    {
        MoveTo(centre + Vec2d{radii.x, 0});
        for (const Vec2d& corner : {Vec2d{0, 1}, Vec2d{-1, 0}, Vec2d{0, -1}, Vec2d{1, 0}})
            QuarterTo(centre, radii, corner);
        Close();
    }
    /// A quarter of an ellipse from the current point, which must lie at one of its ends, to the end at `corner`.
    void QuarterTo(Vec2d centre, Vec2d radii, Vec2d corner)
    {
        const Vec2d from = (m_current - centre) / radii;
        const Vec2d to = corner;
        CurveTo(centre + (from + to * QuarterArc) * radii, centre + (to + from * QuarterArc) * radii,
                centre + to * radii);
    }

    Shapes::Path Finish() const
    {
        Shapes::Path path{m_start, static_cast<int>(m_data.size() - m_start)};
        Vec2d least{INFINITY}, most{-INFINITY};
        for (std::size_t index = m_start; index < m_data.size();
             index += static_cast<std::size_t>(m_data[index].header.length)) {
            for (int point = 1; point < m_data[index].header.length; ++point) {
                const auto& [x, y] = m_data[index + static_cast<std::size_t>(point)].point;
                least = glm::min(least, Vec2d{x, y});
                most = glm::max(most, Vec2d{x, y});
            }
        }
        if (least.x <= most.x)
            path.bounds = {least.x, least.y, most.x, most.y};
        return path;
    }

private:
    void Add(cairo_path_data_type_t type, std::initializer_list<Vec2d> points)
    {
        cairo_path_data_t header;
        header.header.type = type;
        header.header.length = static_cast<int>(points.size()) + 1;
        m_data.push_back(header);
        for (const Vec2d& point : points) {
            cairo_path_data_t item;
            item.point.x = point.x;
            item.point.y = point.y;
            m_data.push_back(item);
        }
    }

    std::vector<cairo_path_data_t>& m_data;
    std::size_t m_start;
    Vec2d m_current{0};
    Vec2d m_subpathStart{0};
    bool m_hasSubpath = false;
};

/// SVG path data. Fails at the first fault.
bool ReadPathData(std::string_view text, PathBuilder& path);

} // namespace svg
