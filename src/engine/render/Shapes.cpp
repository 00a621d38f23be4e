#include "engine/render/Shapes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <pugixml.hpp>
#include <unordered_map>

namespace {

using namespace std::string_view_literals;
using Vec2d = glm::dvec2;

/// How far along a quarter of a circle a cubic's control points lie.
const double QuarterArc = 4.0 / 3 * std::tan(std::numbers::pi / 8);

bool IsSpace(char letter)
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

bool ReadNumber(std::string_view text, double& value)
{
    Scanner scanner(text);
    return scanner.Number(value) && scanner.IsAtEnd();
}

/// A number, or a percentage of `whole`.
bool ReadLength(std::string_view text, double whole, double& value)
{
    const bool isShare = text.ends_with('%');
    if (isShare)
        text.remove_suffix(1);
    if (!ReadNumber(text, value))
        return false;
    if (isShare)
        value = value / 100 * whole;
    return true;
}

int HexDigit(char letter)
{
    if (letter >= '0' && letter <= '9')
        return letter - '0';
    if (letter >= 'a' && letter <= 'f')
        return letter - 'a' + 10;
    if (letter >= 'A' && letter <= 'F')
        return letter - 'A' + 10;
    return -1;
}

/// "#rgb" or "#rrggbb".
bool ReadColour(std::string_view text, double& red, double& green, double& blue)
{
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        return false;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3;
    std::array<double, 3> channels{};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const int high = HexDigit(text[isShort ? channel : 2 * channel]);
        const int low = HexDigit(text[isShort ? channel : 2 * channel + 1]);
        if (high < 0 || low < 0)
            return false;
        channels[channel] = (high * 16 + low) / 255.0;
    }
    std::tie(red, green, blue) = std::tuple(channels[0], channels[1], channels[2]);
    return true;
}

/// The id in "url(#id)".
std::optional<std::string_view> ReadReference(std::string_view text)
{
    if (!text.starts_with("url(#") || !text.ends_with(')'))
        return std::nullopt;
    return text.substr(5, text.size() - 6);
}

cairo_matrix_t Identity()
{
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    return matrix;
}

/// A list of transformations; the first is the outermost.
bool ReadTransform(std::string_view text, cairo_matrix_t& matrix)
{
    matrix = Identity();
    Scanner scanner(text);
    while (!scanner.IsAtEnd()) {
        std::string_view name;
        for (const std::string_view known : {"translate"sv, "scale"sv, "rotate"sv, "matrix"sv, "skewX"sv, "skewY"sv})
            if (scanner.Word(known))
                name = known;
        if (name.empty() || !scanner.Word("("))
            return false;
        std::vector<double> values;
        for (double value; scanner.Number(value);)
            values.push_back(value);
        if (!scanner.Word(")"))
            return false;
        const auto count = values.size();
        values.resize(6, 0);
        cairo_matrix_t step = Identity();
        if (name == "translate" && (count == 1 || count == 2)) {
            cairo_matrix_init_translate(&step, values[0], values[1]);
        } else if (name == "scale" && (count == 1 || count == 2)) {
            cairo_matrix_init_scale(&step, values[0], count == 1 ? values[0] : values[1]);
        } else if (name == "rotate" && (count == 1 || count == 3)) {
            cairo_matrix_init_translate(&step, values[1], values[2]);
            cairo_matrix_rotate(&step, values[0] * std::numbers::pi / 180);
            cairo_matrix_translate(&step, -values[1], -values[2]);
        } else if (name == "matrix" && count == 6) {
            cairo_matrix_init(&step, values[0], values[1], values[2], values[3], values[4], values[5]);
        } else if (name == "skewX" && count == 1) {
            cairo_matrix_init(&step, 1, 0, std::tan(values[0] * std::numbers::pi / 180), 1, 0, 0);
        } else if (name == "skewY" && count == 1) {
            cairo_matrix_init(&step, 1, std::tan(values[0] * std::numbers::pi / 180), 0, 1, 0, 0);
        } else {
            return false;
        }
        cairo_matrix_multiply(&matrix, &step, &matrix);
    }
    return true;
}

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

void PathBuilder::ArcTo(Vec2d radii, double rotation, bool isLarge, bool isSweep, Vec2d end)
{
    // The conversion from end points to a centre that the SVG standard gives.
    const Vec2d start = m_current;
    if (start == end)
        return;
    radii = glm::abs(radii);
    if (radii.x == 0 || radii.y == 0)
        return LineTo(end);
    const double angle = rotation * std::numbers::pi / 180;
    const Vec2d axis{std::cos(angle), std::sin(angle)};
    const auto toEllipse = [&](Vec2d vector) {
        return Vec2d{axis.x * vector.x + axis.y * vector.y, -axis.y * vector.x + axis.x * vector.y};
    };
    const auto fromEllipse = [&](Vec2d vector) {
        return Vec2d{axis.x * vector.x - axis.y * vector.y, axis.y * vector.x + axis.x * vector.y};
    };
    const Vec2d half = toEllipse((start - end) / 2.0);
    const double excess = half.x * half.x / (radii.x * radii.x) + half.y * half.y / (radii.y * radii.y);
    if (excess > 1)
        radii *= std::sqrt(excess);
    const double rx2 = radii.x * radii.x, ry2 = radii.y * radii.y;
    const double numerator = rx2 * ry2 - rx2 * half.y * half.y - ry2 * half.x * half.x;
    const double denominator = rx2 * half.y * half.y + ry2 * half.x * half.x;
    double factor = std::sqrt(std::max(numerator, 0.0) / denominator);
    if (isLarge == isSweep)
        factor = -factor;
    const Vec2d centreInEllipse{factor * radii.x * half.y / radii.y, -factor * radii.y * half.x / radii.x};
    const Vec2d centre = fromEllipse(centreInEllipse) + (start + end) / 2.0;
    const auto angleOf = [](Vec2d vector) { return std::atan2(vector.y, vector.x); };
    const double first = angleOf((half - centreInEllipse) / radii);
    double sweep = angleOf((-half - centreInEllipse) / radii) - first;
    if (isSweep && sweep < 0)
        sweep += 2 * std::numbers::pi;
    else if (!isSweep && sweep > 0)
        sweep -= 2 * std::numbers::pi;

    const int pieces = static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-7));
    const double step = sweep / pieces;
    const double reach = 4.0 / 3 * std::tan(step / 4);
    const auto on = [&](double at) { return Vec2d{std::cos(at), std::sin(at)}; };
    const auto place = [&](Vec2d unit) { return centre + fromEllipse(unit * radii); };
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = first + piece * step, to = from + step;
        const Vec2d a = on(from), b = on(to);
        const Vec2d last = piece == pieces - 1 ? end : place(b);
        CurveTo(place(a + Vec2d{-a.y, a.x} * reach), place(b - Vec2d{-b.y, b.x} * reach), last);
    }
}

/// SVG path data. Fails at the first fault.
bool ReadPathData(std::string_view text, PathBuilder& path)
{
    Scanner scanner(text);
    char command = '\0';
    Vec2d lastControl{0};
    char lastCommand = '\0';
    while (!scanner.IsAtEnd()) {
        if (!scanner.IsAtNumber()) {
            command = scanner.Letter();
        } else if (command == '\0' || command == 'Z' || command == 'z') {
            return false;
        }
        const bool isRelative = command >= 'a' && command <= 'z';
        const char upper = static_cast<char>(isRelative ? command - 'a' + 'A' : command);
        const Vec2d origin = isRelative ? path.Current() : Vec2d{0};
        const auto point = [&](Vec2d& value) {
            return scanner.Number(value.x) && scanner.Number(value.y) && (value += origin, true);
        };
        if (upper != 'M' && upper != 'Z' && !path.HasSubpath())
            return false;
        Vec2d control = path.Current();
        switch (upper) {
        case 'M': {
            Vec2d to;
            if (!point(to))
                return false;
            path.MoveTo(to);
            command = isRelative ? 'l' : 'L';
            break;
        }
        case 'L': {
            Vec2d to;
            if (!point(to))
                return false;
            path.LineTo(to);
            break;
        }
        case 'H':
        case 'V': {
            double value = 0;
            if (!scanner.Number(value))
                return false;
            Vec2d to = path.Current();
            (upper == 'H' ? to.x : to.y) = value + (isRelative ? (upper == 'H' ? to.x : to.y) : 0);
            path.LineTo(to);
            break;
        }
        case 'C':
        case 'S': {
            Vec2d first, second, to;
            const bool isSmooth = upper == 'S';
            if (isSmooth) {
                first = lastCommand == 'C' || lastCommand == 'S' ? 2.0 * path.Current() - lastControl : path.Current();
            } else if (!point(first)) {
                return false;
            }
            if (!point(second) || !point(to))
                return false;
            path.CurveTo(first, second, to);
            control = second;
            break;
        }
        case 'Q':
        case 'T': {
            Vec2d handle, to;
            if (upper == 'T')
                handle = lastCommand == 'Q' || lastCommand == 'T' ? 2.0 * path.Current() - lastControl : path.Current();
            else if (!point(handle))
                return false;
            if (!point(to))
                return false;
            const Vec2d from = path.Current();
            path.CurveTo(from + (handle - from) * (2.0 / 3), to + (handle - to) * (2.0 / 3), to);
            control = handle;
            break;
        }
        case 'A': {
            Vec2d radii, to;
            double rotation = 0;
            bool isLarge = false, isSweep = false;
            if (!scanner.Number(radii.x) || !scanner.Number(radii.y) || !scanner.Number(rotation) ||
                !scanner.Flag(isLarge) || !scanner.Flag(isSweep) || !point(to))
                return false;
            path.ArcTo(radii, rotation, isLarge, isSweep, to);
            break;
        }
        case 'Z':
            path.Close();
            break;
        default:
            return false;
        }
        lastControl = control;
        lastCommand = upper;
    }
    return true;
}

} // namespace

/// Reads a document into Shapes, following the style that each element passes on to its children.
class ShapesReader {
public:
    ShapesReader(Shapes& shapes, Shapes::Error& error) : m_shapes(shapes), m_error(error) {}

    bool Read(pugi::xml_node root)
    {
        if (std::string_view(root.name()) != "svg")
            return Fail(root, "a picture's root element must be <svg>");
        FindDefinitions(root);
        Style style;
        for (const pugi::xml_attribute attribute : root.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "viewBox") {
                Scanner scanner(attribute.value());
                double values[4];
                for (double& value : values)
                    if (!scanner.Number(value))
                        return Fail(root, "viewBox must be four numbers");
                m_shapes.m_hasViewBox = values[2] > 0 && values[3] > 0;
                m_shapes.m_viewBoxOrigin = {values[0], values[1]};
                m_shapes.m_viewBoxSize = {values[2], values[3]};
            } else if (name == "width" || name == "height") {
                double value = 0;
                if (!ReadNumber(attribute.value(), value))
                    return Fail(root, fmt::format("{} must be a plain number", name));
                (name == "width" ? m_size.x : m_size.y) = value;
            } else if (name != "xmlns" && name != "version" && name != "data-border" &&
                       !ReadStyle(root, attribute, style)) {
                return Unknown(root, attribute);
            }
            if (IsFailed())
                return false;
        }
        if (m_shapes.m_hasViewBox)
            m_size = m_shapes.m_viewBoxSize;
        return ReadChildren(root, style);
    }

private:
    /// What an element passes on to its children.
    struct Style {
        Shapes::Paint fill{.kind = Shapes::Paint::Kind::Colour};
        Shapes::Paint stroke;
        double fillOpacity = 1;
        double strokeOpacity = 1;
        Shapes::Stroke line;
        cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING;
        cairo_fill_rule_t clipRule = CAIRO_FILL_RULE_WINDING;
    };
    /// What an element has for itself alone.
    struct Frame {
        bool hasTransform = false;
        cairo_matrix_t transform = Identity();
        int clip = -1;
        double opacity = 1;
    };

    void FindDefinitions(pugi::xml_node parent)
    {
        for (pugi::xml_node child : parent.children()) {
            if (child.type() != pugi::node_element)
                continue;
            if (const pugi::xml_attribute id = child.attribute("id"))
                m_definitions.emplace(id.value(), child);
            FindDefinitions(child);
        }
    }

    bool IsFailed() const { return !m_error.message.empty(); }
    /// Keeps the first fault.
    bool Fail(pugi::xml_node node, std::string message)
    {
        if (!IsFailed())
            m_error = {std::move(message), node.offset_debug()};
        return false;
    }
    bool Unknown(pugi::xml_node node, pugi::xml_attribute attribute)
    {
        return Fail(node,
                    fmt::format("pictures do not support the attribute {} of <{}>", attribute.name(), node.name()));
    }
    bool Malformed(pugi::xml_node node, pugi::xml_attribute attribute)
    {
        return Fail(node,
                    fmt::format("<{}> has a malformed {}=\"{}\"", node.name(), attribute.name(), attribute.value()));
    }

    bool ReadChildren(pugi::xml_node parent, const Style& style)
    {
        for (pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_element && !ReadElement(child, style))
                return false;
        }
        return true;
    }

    static bool IsShape(std::string_view tag)
    {
        return tag == "path" || tag == "circle" || tag == "ellipse" || tag == "rect";
    }

    bool ReadElement(pugi::xml_node node, Style style)
    {
        const std::string_view tag = node.name();
        // What these define is read where it is used.
        if (tag == "clipPath" || tag == "linearGradient" || tag == "radialGradient" || tag == "defs")
            return true;
        const bool isGroup = tag == "g";
        if (!isGroup && !IsShape(tag))
            return Fail(node, fmt::format("pictures do not support <{}>", tag));
        Frame frame;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const bool isKnown = ReadFrame(node, attribute, frame) || ReadStyle(node, attribute, style) ||
                                 (!isGroup && IsGeometry(tag, attribute.name()));
            if (!isKnown)
                return Unknown(node, attribute);
            if (IsFailed())
                return false;
        }
        Shapes::Item item{.hasFrame = frame.hasTransform || frame.clip >= 0 || frame.opacity < 1,
                          .hasTransform = frame.hasTransform,
                          .transform = frame.transform,
                          .clip = frame.clip,
                          .opacity = frame.opacity};
        if (isGroup) {
            item.kind = Shapes::Item::Kind::Open;
            const std::size_t opening = m_shapes.m_items.size();
            m_shapes.m_items.push_back(item);
            if (!ReadChildren(node, style))
                return false;
            m_shapes.m_items[opening].end = m_shapes.m_items.size();
            item.kind = Shapes::Item::Kind::Close;
            m_shapes.m_items.push_back(item);
            return true;
        }
        if (!ReadGeometry(node, item.path))
            return false;
        item.fill = Apply(style.fill, style.fillOpacity);
        item.stroke = style.line.width > 0 ? Apply(style.stroke, style.strokeOpacity) : Shapes::Paint{};
        item.fillRule = style.fillRule;
        if (item.stroke.kind != Shapes::Paint::Kind::None)
            item.strokeStyle = AddStroke(style.line);
        if (item.path.length > 0 &&
            (item.fill.kind != Shapes::Paint::Kind::None || item.stroke.kind != Shapes::Paint::Kind::None))
            m_shapes.m_items.push_back(item);
        return true;
    }

    static Shapes::Paint Apply(Shapes::Paint paint, double opacity)
    {
        (paint.kind == Shapes::Paint::Kind::Colour ? paint.colour.alpha : paint.opacity) *= opacity;
        return paint;
    }

    int AddStroke(const Shapes::Stroke& line)
    {
        auto& strokes = m_shapes.m_strokes;
        const auto same = [&](const Shapes::Stroke& other) {
            return other.width == line.width && other.miterLimit == line.miterLimit && other.cap == line.cap &&
                   other.join == line.join && other.dashes == line.dashes && other.dashOffset == line.dashOffset;
        };
        if (strokes.empty() || !same(strokes.back()))
            strokes.push_back(line);
        return static_cast<int>(strokes.size()) - 1;
    }

    static bool IsGeometry(std::string_view tag, std::string_view name)
    {
        if (tag == "path")
            return name == "d";
        if (tag == "circle")
            return name == "cx" || name == "cy" || name == "r";
        if (tag == "ellipse")
            return name == "cx" || name == "cy" || name == "rx" || name == "ry";
        return name == "x" || name == "y" || name == "width" || name == "height" || name == "rx" || name == "ry";
    }

    bool ReadGeometry(pugi::xml_node node, Shapes::Path& result)
    {
        const std::string_view tag = node.name();
        const auto number = [&](const char* name, double& value) {
            const pugi::xml_attribute attribute = node.attribute(name);
            return !attribute || ReadNumber(attribute.value(), value) || Malformed(node, attribute);
        };
        PathBuilder path(m_shapes.m_pathData);
        if (tag == "path") {
            if (!ReadPathData(node.attribute("d").value(), path))
                return Malformed(node, node.attribute("d"));
        } else if (tag == "circle" || tag == "ellipse") {
            Vec2d centre{0}, radii{0};
            if (!number("cx", centre.x) || !number("cy", centre.y) || !number("r", radii.x) || !number("rx", radii.x) ||
                !number(tag == "circle" ? "r" : "ry", radii.y))
                return false;
            if (radii.x > 0 && radii.y > 0)
                path.Ellipse(centre, radii);
        } else {
            Vec2d at{0}, size{0}, radii{-1};
            if (!number("x", at.x) || !number("y", at.y) || !number("width", size.x) || !number("height", size.y) ||
                !number("rx", radii.x) || !number("ry", radii.y))
                return false;
            if (radii.x < 0)
                radii.x = radii.y;
            if (radii.y < 0)
                radii.y = radii.x;
            radii = glm::clamp(radii, Vec2d{0}, size / 2.0);
            if (size.x > 0 && size.y > 0)
                Rectangle(path, at, size, radii);
        }
        result = path.Finish();
        return true;
    }

    static void Rectangle(PathBuilder& path, Vec2d at, Vec2d size, Vec2d radii)
    {
        const Vec2d end = at + size;
        if (radii.x <= 0 || radii.y <= 0) {
            path.MoveTo(at);
            path.LineTo({end.x, at.y});
            path.LineTo(end);
            path.LineTo({at.x, end.y});
            path.Close();
            return;
        }
        path.MoveTo({at.x + radii.x, at.y});
        path.LineTo({end.x - radii.x, at.y});
        path.QuarterTo({end.x - radii.x, at.y + radii.y}, radii, {1, 0});
        path.LineTo({end.x, end.y - radii.y});
        path.QuarterTo(end - radii, radii, {0, 1});
        path.LineTo({at.x + radii.x, end.y});
        path.QuarterTo({at.x + radii.x, end.y - radii.y}, radii, {-1, 0});
        path.LineTo({at.x, at.y + radii.y});
        path.QuarterTo(at + radii, radii, {0, -1});
        path.Close();
    }

    /// False when the attribute is not one of the frame's.
    bool ReadFrame(pugi::xml_node node, pugi::xml_attribute attribute, Frame& frame)
    {
        const std::string_view name = attribute.name();
        if (name == "id")
            return true;
        if (name == "transform") {
            frame.hasTransform = true;
            if (!ReadTransform(attribute.value(), frame.transform))
                Malformed(node, attribute);
        } else if (name == "opacity") {
            if (!ReadNumber(attribute.value(), frame.opacity))
                Malformed(node, attribute);
            frame.opacity = std::clamp(frame.opacity, 0.0, 1.0);
        } else if (name == "clip-path") {
            if (const auto id = ReadReference(attribute.value()))
                ReadClip(node, *id, frame.clip);
            else
                Malformed(node, attribute);
        } else {
            return false;
        }
        return true;
    }

    /// False when the attribute is not a style.
    bool ReadStyle(pugi::xml_node node, pugi::xml_attribute attribute, Style& style)
    {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        bool isRead = true;
        if (name == "fill" || name == "stroke") {
            isRead = ReadPaint(node, value, name == "fill" ? style.fill : style.stroke);
        } else if (name == "fill-opacity" || name == "stroke-opacity") {
            double& opacity = name == "fill-opacity" ? style.fillOpacity : style.strokeOpacity;
            isRead = ReadNumber(value, opacity);
            opacity = std::clamp(opacity, 0.0, 1.0);
        } else if (name == "stroke-width") {
            isRead = ReadNumber(value, style.line.width) && style.line.width >= 0;
        } else if (name == "stroke-miterlimit") {
            isRead = ReadNumber(value, style.line.miterLimit) && style.line.miterLimit >= 1;
        } else if (name == "stroke-dashoffset") {
            isRead = ReadNumber(value, style.line.dashOffset);
        } else if (name == "stroke-dasharray") {
            isRead = ReadDashes(value, style.line.dashes);
        } else if (name == "stroke-linecap") {
            const auto cap = value == "round"    ? CAIRO_LINE_CAP_ROUND
                             : value == "square" ? CAIRO_LINE_CAP_SQUARE
                                                 : CAIRO_LINE_CAP_BUTT;
            isRead = cap != CAIRO_LINE_CAP_BUTT || value == "butt";
            style.line.cap = cap;
        } else if (name == "stroke-linejoin") {
            const auto join = value == "round"   ? CAIRO_LINE_JOIN_ROUND
                              : value == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                                 : CAIRO_LINE_JOIN_MITER;
            isRead = join != CAIRO_LINE_JOIN_MITER || value == "miter";
            style.line.join = join;
        } else if (name == "fill-rule" || name == "clip-rule") {
            isRead = value == "nonzero" || value == "evenodd";
            (name == "fill-rule" ? style.fillRule : style.clipRule) =
                value == "evenodd" ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
        } else {
            return false;
        }
        if (!isRead)
            Malformed(node, attribute);
        return true;
    }

    static bool ReadDashes(std::string_view text, std::vector<double>& dashes)
    {
        dashes.clear();
        if (text == "none")
            return true;
        Scanner scanner(text);
        for (double value; scanner.Number(value);) {
            if (value < 0)
                return false;
            dashes.push_back(value);
        }
        if (std::ranges::all_of(dashes, [](double dash) { return dash == 0; }))
            dashes.clear();
        return scanner.IsAtEnd();
    }

    bool ReadPaint(pugi::xml_node node, std::string_view value, Shapes::Paint& paint)
    {
        if (value == "none") {
            paint = {};
            return true;
        }
        if (const auto id = ReadReference(value)) {
            paint = {.kind = Shapes::Paint::Kind::Gradient};
            return ReadGradient(node, *id, paint.gradient) || IsFailed();
        }
        paint = {.kind = Shapes::Paint::Kind::Colour};
        return ReadColour(value, paint.colour.red, paint.colour.green, paint.colour.blue);
    }

    pugi::xml_node Definition(pugi::xml_node user, std::string_view id, std::string_view tag,
                              std::string_view otherTag = {})
    {
        const auto found = m_definitions.find(id);
        if (found == m_definitions.end() ||
            (found->second.name() != tag && (otherTag.empty() || found->second.name() != otherTag))) {
            Fail(user, fmt::format("<{}> refers to #{}, which is no <{}>", user.name(), id, tag));
            return {};
        }
        return found->second;
    }

    bool ReadClip(pugi::xml_node user, std::string_view id, int& index)
    {
        if (const auto known = m_clipIndex.find(id); known != m_clipIndex.end()) {
            index = known->second;
            return true;
        }
        const pugi::xml_node node = Definition(user, id, "clipPath");
        if (!node)
            return false;
        Shapes::Clip clip{.transform = Identity()};
        Style style;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "transform") {
                if (!ReadTransform(attribute.value(), clip.transform))
                    return Malformed(node, attribute);
            } else if (name == "clipPathUnits") {
                if (std::string_view(attribute.value()) != "userSpaceOnUse")
                    return Unknown(node, attribute);
            } else if (name != "id" && !ReadStyle(node, attribute, style)) {
                return Unknown(node, attribute);
            }
        }
        std::vector<pugi::xml_node> shapes;
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                shapes.push_back(child);
        if (shapes.size() > 1 || (shapes.size() == 1 && !IsShape(shapes[0].name())))
            return Fail(node, "a clip path in a picture holds one shape");
        // Without one, it hides all.
        if (!shapes.empty()) {
            const pugi::xml_node shape = shapes[0];
            Frame frame;
            for (const pugi::xml_attribute attribute : shape.attributes()) {
                const bool isKnown = ReadFrame(shape, attribute, frame) || ReadStyle(shape, attribute, style) ||
                                     IsGeometry(shape.name(), attribute.name());
                if (!isKnown)
                    return Unknown(shape, attribute);
            }
            if (frame.clip >= 0 || frame.opacity < 1)
                return Fail(shape, "the shape of a clip path takes neither a clip nor an opacity");
            if (IsFailed() || !ReadGeometry(shape, clip.path))
                return false;
            cairo_matrix_multiply(&clip.transform, &frame.transform, &clip.transform);
            clip.rule = style.clipRule;
        }
        if (IsFailed())
            return false;
        m_shapes.m_clips.push_back(clip);
        index = m_clipIndex[id] = static_cast<int>(m_shapes.m_clips.size()) - 1;
        return true;
    }

    bool ReadGradient(pugi::xml_node user, std::string_view id, int& index)
    {
        if (const auto known = m_gradientIndex.find(id); known != m_gradientIndex.end()) {
            index = known->second;
            return true;
        }
        const pugi::xml_node node = Definition(user, id, "linearGradient", "radialGradient");
        if (!node)
            return false;
        Shapes::Gradient gradient{.isRadial = std::string_view(node.name()) == "radialGradient"};
        struct Coordinate {
            const char* name;
            const char* fallback;
            double whole;
        };
        // Shares are of the shape's bounds, or else of the picture.
        const pugi::xml_attribute units = node.attribute("gradientUnits");
        gradient.isInBounds = !units || std::string_view(units.value()) == "objectBoundingBox";
        if (units && !gradient.isInBounds && std::string_view(units.value()) != "userSpaceOnUse")
            return Malformed(node, units);
        const Vec2d whole = gradient.isInBounds ? Vec2d{1} : m_size;
        const double diagonal = glm::length(whole) / std::numbers::sqrt2;
        const std::vector<Coordinate> coordinates =
            gradient.isRadial
                ? std::vector<Coordinate>{{"cx", "50%", whole.x},
                                          {"cy", "50%", whole.y},
                                          {"r", "50%", diagonal},
                                          {"fx", nullptr, whole.x},
                                          {"fy", nullptr, whole.y}}
                : std::vector<Coordinate>{
                      {"x1", "0%", whole.x}, {"y1", "0%", whole.y}, {"x2", "100%", whole.x}, {"y2", "0%", whole.y}};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const bool isCoordinate =
                std::ranges::any_of(coordinates, [&](const Coordinate& known) { return name == known.name; });
            const bool isPad = name == "spreadMethod" && std::string_view(attribute.value()) == "pad";
            if (!isCoordinate && !isPad && name != "id" && name != "gradientUnits")
                return Unknown(node, attribute);
        }
        for (std::size_t place = 0; place < coordinates.size(); ++place) {
            const Coordinate& coordinate = coordinates[place];
            const pugi::xml_attribute attribute = node.attribute(coordinate.name);
            const char* text = attribute ? attribute.value() : coordinate.fallback;
            // The focus lies at the centre unless it is given.
            if (!text)
                gradient.geometry[place] = gradient.geometry[place - 3];
            else if (!ReadLength(text, coordinate.whole, gradient.geometry[place]))
                return Malformed(node, attribute);
        }
        double lastOffset = 0;
        for (pugi::xml_node stop : node.children()) {
            if (stop.type() != pugi::node_element)
                continue;
            if (std::string_view(stop.name()) != "stop")
                return Fail(stop, "a gradient in a picture holds only <stop> elements");
            double offset = 0, opacity = 1;
            Shapes::Colour colour;
            for (const pugi::xml_attribute attribute : stop.attributes()) {
                const std::string_view name = attribute.name();
                const std::string_view value = attribute.value();
                if (name != "offset" && name != "stop-color" && name != "stop-opacity")
                    return Unknown(stop, attribute);
                const bool isRead = name == "offset"       ? ReadLength(value, 1, offset)
                                    : name == "stop-color" ? ReadColour(value, colour.red, colour.green, colour.blue)
                                                           : ReadNumber(value, opacity);
                if (!isRead)
                    return Malformed(stop, attribute);
            }
            colour.alpha = std::clamp(opacity, 0.0, 1.0);
            lastOffset = std::max(lastOffset, std::clamp(offset, 0.0, 1.0));
            gradient.stops.emplace_back(lastOffset, colour);
        }
        m_shapes.m_gradients.push_back(std::move(gradient));
        index = m_gradientIndex[id] = static_cast<int>(m_shapes.m_gradients.size()) - 1;
        return true;
    }

    Shapes& m_shapes;
    Shapes::Error& m_error;
    Vec2d m_size{0};
    std::unordered_map<std::string_view, pugi::xml_node> m_definitions;
    std::unordered_map<std::string_view, int> m_clipIndex;
    std::unordered_map<std::string_view, int> m_gradientIndex;
};

std::optional<Shapes> Shapes::Read(std::string& text, Error& error)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(text.data(), text.size());
    if (!parsed) {
        error = {parsed.description(), parsed.offset};
        return std::nullopt;
    }
    Shapes shapes;
    error = {};
    if (!ShapesReader(shapes, error).Read(document.document_element()))
        return std::nullopt;
    return shapes;
}

namespace {

/// The upright bounds of a box when the pen's transformation takes it to the device.
Shapes::Box ToDevice(cairo_t* pen, const Shapes::Box& box)
{
    Shapes::Box result{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (Vec2d corner : {Vec2d{box.left, box.top}, Vec2d{box.right, box.top}, Vec2d{box.left, box.bottom},
                         Vec2d{box.right, box.bottom}}) {
        cairo_user_to_device(pen, &corner.x, &corner.y);
        result = {std::min(result.left, corner.x), std::min(result.top, corner.y), std::max(result.right, corner.x),
                  std::max(result.bottom, corner.y)};
    }
    return result;
}

} // namespace

Shapes::Box Shapes::Box::Intersection(const Box& other) const
{
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

void Shapes::Draw(cairo_t* pen, Vec2 size) const
{
    cairo_save(pen);
    if (m_hasViewBox) {
        // Centred and whole, as SVG fits a view box by default.
        const Vec2d scales = Vec2d(size) / m_viewBoxSize;
        const double scale = std::min(scales.x, scales.y);
        const Vec2d margin = (Vec2d(size) - m_viewBoxSize * scale) / 2.0;
        cairo_translate(pen, margin.x - m_viewBoxOrigin.x * scale, margin.y - m_viewBoxOrigin.y * scale);
        cairo_scale(pen, scale, scale);
    }
    // What lies outside the pen's surface, such as the rows that other bands draw, is passed over.
    cairo_surface_t* target = cairo_get_target(pen);
    const bool isImage = cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE;
    std::vector<Box> visible{{isImage ? 0 : -INFINITY, isImage ? 0 : -INFINITY,
                              isImage ? cairo_image_surface_get_width(target) : INFINITY,
                              isImage ? cairo_image_surface_get_height(target) : INFINITY}};
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        const Item& item = m_items[index];
        switch (item.kind) {
        case Item::Kind::Open:
            if (!Open(pen, item, visible))
                index = item.end;
            break;
        case Item::Kind::Close:
            Close(pen, item, visible);
            break;
        case Item::Kind::Shape:
            if (!item.hasFrame) {
                DrawShape(pen, item, visible.back());
            } else if (Open(pen, item, visible)) {
                DrawShape(pen, item, visible.back());
                Close(pen, item, visible);
            }
            break;
        }
    }
    cairo_restore(pen);
}

bool Shapes::Open(cairo_t* pen, const Item& item, std::vector<Box>& visible) const
{
    cairo_save(pen);
    if (item.hasTransform)
        cairo_transform(pen, &item.transform);
    Box inside = visible.back();
    if (item.clip >= 0) {
        // Clipping every shape inside costs several times more than drawing them unclipped into a layer of the clip's
        // size and cutting that out once.
        const Clip& clip = m_clips[static_cast<std::size_t>(item.clip)];
        cairo_matrix_t matrix;
        cairo_get_matrix(pen, &matrix);
        cairo_transform(pen, &clip.transform);
        const Box bounds = ToDevice(pen, clip.path.bounds);
        inside = inside.Intersection(
            {std::floor(bounds.left), std::floor(bounds.top), std::ceil(bounds.right), std::ceil(bounds.bottom)});
        cairo_set_matrix(pen, &matrix);
        if (!(inside.left < inside.right && inside.top < inside.bottom)) {
            cairo_restore(pen);
            return false;
        }
        // Whole pixels, which Cairo clips to at no cost.
        cairo_identity_matrix(pen);
        cairo_new_path(pen);
        cairo_rectangle(pen, inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top);
        cairo_clip(pen);
        cairo_set_matrix(pen, &matrix);
    }
    if (item.clip >= 0 || item.opacity < 1)
        cairo_push_group(pen);
    visible.push_back(inside);
    return true;
}

void Shapes::Close(cairo_t* pen, const Item& item, std::vector<Box>& visible) const
{
    visible.pop_back();
    if (item.clip >= 0 || item.opacity < 1)
        cairo_pop_group_to_source(pen);
    if (item.clip >= 0) {
        AppendClip(pen, m_clips[static_cast<std::size_t>(item.clip)]);
        if (item.opacity < 1)
            cairo_clip(pen);
        else
            cairo_fill(pen);
    }
    if (item.opacity < 1)
        cairo_paint_with_alpha(pen, item.opacity);
    cairo_restore(pen);
}

void Shapes::AppendClip(cairo_t* pen, const Clip& clip) const
{
    cairo_matrix_t matrix;
    cairo_get_matrix(pen, &matrix);
    cairo_transform(pen, &clip.transform);
    cairo_new_path(pen);
    Append(pen, clip.path);
    cairo_set_matrix(pen, &matrix);
    cairo_set_fill_rule(pen, clip.rule);
}

void Shapes::Append(cairo_t* pen, const Path& path) const
{
    if (path.length == 0)
        return;
    cairo_path_t data{CAIRO_STATUS_SUCCESS, const_cast<cairo_path_data_t*>(m_pathData.data() + path.start),
                      path.length};
    cairo_append_path(pen, &data);
}

bool Shapes::SetSource(cairo_t* pen, const Paint& paint) const
{
    if (paint.kind == Paint::Kind::Colour) {
        const Colour& colour = paint.colour;
        cairo_set_source_rgba(pen, colour.red, colour.green, colour.blue, colour.alpha);
        return colour.alpha > 0;
    }
    if (paint.kind != Paint::Kind::Gradient)
        return false;
    const Gradient& gradient = m_gradients[static_cast<std::size_t>(paint.gradient)];
    const auto& [a, b, c, d, e] = gradient.geometry;
    cairo_pattern_t* pattern =
        gradient.isRadial ? cairo_pattern_create_radial(d, e, 0, a, b, c) : cairo_pattern_create_linear(a, b, c, d);
    for (const auto& [offset, colour] : gradient.stops)
        cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue,
                                          colour.alpha * paint.opacity);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    bool isShown = true;
    if (gradient.isInBounds) {
        // A gradient in shares of the shape's bounds; a shape with no area has none to show.
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_path_extents(pen, &left, &top, &right, &bottom);
        isShown = right > left && bottom > top;
        if (isShown) {
            cairo_matrix_t matrix;
            cairo_matrix_init(&matrix, right - left, 0, 0, bottom - top, left, top);
            cairo_matrix_invert(&matrix);
            cairo_pattern_set_matrix(pattern, &matrix);
        }
    }
    cairo_set_source(pen, pattern);
    cairo_pattern_destroy(pattern);
    return isShown;
}

void Shapes::DrawShape(cairo_t* pen, const Item& item, const Box& visible) const
{
    const bool hasStroke = item.stroke.kind != Paint::Kind::None;
    Box bounds = item.path.bounds;
    if (hasStroke) {
        // As far as a join or cap may reach.
        const Stroke& line = m_strokes[static_cast<std::size_t>(item.strokeStyle)];
        const double reach = line.width / 2 * (line.join == CAIRO_LINE_JOIN_MITER ? line.miterLimit : 1) *
                             (line.cap == CAIRO_LINE_CAP_SQUARE ? std::numbers::sqrt2 : 1);
        bounds = {bounds.left - reach, bounds.top - reach, bounds.right + reach, bounds.bottom + reach};
    }
    if (!ToDevice(pen, bounds).Meets(visible))
        return;
    cairo_new_path(pen);
    Append(pen, item.path);
    if (SetSource(pen, item.fill)) {
        cairo_set_fill_rule(pen, item.fillRule);
        if (hasStroke)
            cairo_fill_preserve(pen);
        else
            cairo_fill(pen);
    }
    if (hasStroke && SetSource(pen, item.stroke)) {
        const Stroke& line = m_strokes[static_cast<std::size_t>(item.strokeStyle)];
        cairo_set_line_width(pen, line.width);
        cairo_set_miter_limit(pen, line.miterLimit);
        cairo_set_line_cap(pen, line.cap);
        cairo_set_line_join(pen, line.join);
        cairo_set_dash(pen, line.dashes.data(), static_cast<int>(line.dashes.size()), line.dashOffset);
        cairo_stroke(pen);
    }
    cairo_new_path(pen);
}
