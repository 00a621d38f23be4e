/*
 * Turns SVG text into the flat lists that Shapes draws from. Shapes::Read parses the text in place
 * and hands the root to a ShapesReader, which first notes the elements with an id and then walks
 * the tree, giving every child a copy of its parent's style. Clips and gradients are read when
 * first referred to and found by id after that. Readers of attributes return whether they know the
 * name, while a bad value is noted in the shared error, so callers must look at both. The first
 * fault is kept and ends the reading.
 */
#include "engine/render/Shapes.h"
#include "engine/render/SvgSyntax.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <unordered_map>

using namespace svg;

/// Reads a document into Shapes, following the style that each element passes on to its children.
class ShapesReader {
public:
    // Both references must outlive the reader. The error must come in with an empty message, since
    // IsFailed takes a message for a failure.
    ShapesReader(Shapes& shapes, Shapes::Error& error) : m_shapes(shapes), m_error(error) {}

    bool Read(pugi::xml_node root)
    {
        if (std::string_view(root.name()) != "svg")
            return Fail(root, "a picture's root element must be <svg>");
        // Done before anything is read, because a reference may stand earlier in the file than
        // what it names.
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
                // A view box without width or height counts as none, and Draw then scales nothing.
                // Draw divides by this size, so the test must stay.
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
            // ReadStyle returns true for a known attribute with a bad value as well, so the error
            // has to be looked at separately.
            if (IsFailed())
                return false;
        }
        // The view box goes before width and height, in whichever order the attributes stand, so
        // this waits for the end of the loop. Gradients take their percentages of this size.
        if (m_shapes.m_hasViewBox)
            m_size = m_shapes.m_viewBoxSize;
        return ReadChildren(root, style);
    }

private:
    /// What an element passes on to its children.
    struct Style {
        // As in SVG, a shape is filled with opaque black and has no stroke unless told otherwise.
        Shapes::Paint fill{.kind = Shapes::Paint::Kind::Colour};
        Shapes::Paint stroke;
        // Kept apart from the paint and multiplied in for each shape, so a child may change the
        // colour and still inherit the opacity, or the other way round.
        double fillOpacity = 1;
        double strokeOpacity = 1;
        Shapes::Stroke line;
        cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING;
        // Used by ReadClip alone, as a drawn shape takes the fill rule.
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
            // Of several elements with the same id the first is kept, as emplace does not replace.
            if (const pugi::xml_attribute id = child.attribute("id"))
                m_definitions.emplace(id.value(), child);
            FindDefinitions(child);
        }
    }

    // The message doubles as the flag, so a fault must not be reported with an empty one.
    bool IsFailed() const { return !m_error.message.empty(); }
    /// Keeps the first fault.
    bool Fail(pugi::xml_node node, std::string message)
    {
        if (!IsFailed())
            m_error = {std::move(message), node.offset_debug()};
        // Returns false in every case, so that a caller can report and give up in one statement.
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
            // Text and comments between the elements are passed over.
            if (child.type() == pugi::node_element && !ReadElement(child, style))
                return false;
        }
        return true;
    }

    static bool IsShape(std::string_view tag)
    {
        return tag == "path" || tag == "circle" || tag == "ellipse" || tag == "rect";
    }

    // The style comes by value: the element changes its own copy and hands that to its children,
    // and its siblings see nothing of it.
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
            // Geometry is merely recognised here and read later by ReadGeometry. A group has none,
            // so an x on a <g> is refused as unknown.
            const bool isKnown = ReadFrame(node, attribute, frame) || ReadStyle(node, attribute, style) ||
                                 (!isGroup && IsGeometry(tag, attribute.name()));
            if (!isKnown)
                return Unknown(node, attribute);
            if (IsFailed())
                return false;
        }
        // An opacity of 1 needs no frame, which spares the drawing a save and a layer.
        Shapes::Item item{.hasFrame = frame.hasTransform || frame.clip >= 0 || frame.opacity < 1,
                          .hasTransform = frame.hasTransform,
                          .transform = frame.transform,
                          .clip = frame.clip,
                          .opacity = frame.opacity};
        if (isGroup) {
            item.kind = Shapes::Item::Kind::Open;
            // Kept as an index, since adding the children may move the items in memory.
            const std::size_t opening = m_shapes.m_items.size();
            m_shapes.m_items.push_back(item);
            if (!ReadChildren(node, style))
                return false;
            // The size before the closing item is added is the index it will get. A group opened
            // at 0 with two shapes inside gets an end of 3.
            m_shapes.m_items[opening].end = m_shapes.m_items.size();
            // The closing item repeats the clip and opacity of the opening, because Shapes::Close
            // reads them from the item it is given.
            item.kind = Shapes::Item::Kind::Close;
            m_shapes.m_items.push_back(item);
            return true;
        }
        if (!ReadGeometry(node, item.path))
            return false;
        item.fill = Apply(style.fill, style.fillOpacity);
        // A stroke of width 0 is left out altogether, so DrawShape need not test for it.
        item.stroke = style.line.width > 0 ? Apply(style.stroke, style.strokeOpacity) : Shapes::Paint{};
        item.fillRule = style.fillRule;
        // Without a stroke the index stays at -1, and DrawShape does not look it up.
        if (item.stroke.kind != Shapes::Paint::Kind::None)
            item.strokeStyle = AddStroke(style.line);
        // An element with no path or no paint adds no item. Its attributes have been checked all
        // the same, so faults in it are still reported.
        if (item.path.length > 0 &&
            (item.fill.kind != Shapes::Paint::Kind::None || item.stroke.kind != Shapes::Paint::Kind::None))
            m_shapes.m_items.push_back(item);
        return true;
    }

    // Shapes::SetSource reads a colour's opacity from its alpha and a gradient's from the paint,
    // so the factor goes where it will be looked for. Alpha 1 with a fill-opacity of 0.5 gives
    // 0.5.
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
        // Compared with the last style alone, as neighbours tend to share one. Styles A, A, B, A
        // are kept as three: A, B, A.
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
        // What is left is a rectangle, as both callers have checked the tag with IsShape.
        return name == "x" || name == "y" || name == "width" || name == "height" || name == "rx" || name == "ry";
    }

    bool ReadGeometry(pugi::xml_node node, Shapes::Path& result)
    {
        const std::string_view tag = node.name();
        const auto number = [&](const char* name, double& value) {
            const pugi::xml_attribute attribute = node.attribute(name);
            // A missing attribute is no fault and leaves the value the caller put there. A
            // malformed one is reported and gives false.
            return !attribute || ReadNumber(attribute.value(), value) || Malformed(node, attribute);
        };
        PathBuilder path(m_shapes.m_pathData);
        if (tag == "path") {
            if (!ReadPathData(node.attribute("d").value(), path))
                return Malformed(node, node.attribute("d"));
        } else if (tag == "circle" || tag == "ellipse") {
            Vec2d centre{0}, radii{0};
            // Both r and rx go into the same radius, but no more than one can be present, since
            // IsGeometry has refused the other for this tag. A circle reads r a second time for
            // its height.
            if (!number("cx", centre.x) || !number("cy", centre.y) || !number("r", radii.x) || !number("rx", radii.x) ||
                !number(tag == "circle" ? "r" : "ry", radii.y))
                return false;
            // A radius of 0 or less draws nothing, and is not a fault.
            if (radii.x > 0 && radii.y > 0)
                path.Ellipse(centre, radii);
        } else {
            // A radius of -1 stands for one that was not given.
            Vec2d at{0}, size{0}, radii{-1};
            if (!number("x", at.x) || !number("y", at.y) || !number("width", size.x) || !number("height", size.y) ||
                !number("rx", radii.x) || !number("ry", radii.y))
                return false;
            // A single radius counts for both directions. With neither given both stay at -1, and
            // the clamp below makes them 0, which means square corners.
            if (radii.x < 0)
                radii.x = radii.y;
            if (radii.y < 0)
                radii.y = radii.x;
            // No corner may take more than half a side. A rectangle of 10 by 4 with rx 3 starts
            // with radii 3 and 3 and ends with 3 and 2.
            radii = glm::clamp(radii, Vec2d{0}, size / 2.0);
            if (size.x > 0 && size.y > 0)
                Rectangle(path, at, size, radii);
        }
        result = path.Finish();
        return true;
    }

    static void Rectangle(PathBuilder& path, Vec2d at, Vec2d size, Vec2d radii)
    {
        // Goes round from the top left, along the top first. Rounded corners begin where the
        // straight part of a side ends: at (0, 0), with size 10 by 6 and radii of 2, the outline
        // starts at (2, 0) and the first line ends at (8, 0).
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
        // The first argument is the middle of the corner's ellipse, here (8, 2) in that example.
        // The last points the way the outline is heading when it reaches the corner, and turns a
        // quarter from one corner to the next.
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
        // The result tells whether the name belongs to the frame. A bad value still gives true,
        // and is found through IsFailed.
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
            // Brought into range here, so an opacity of 1.5 counts as 1 and makes no layer.
            frame.opacity = std::clamp(frame.opacity, 0.0, 1.0);
        } else if (name == "clip-path") {
            // The result of ReadClip is not needed, as it reports its own faults.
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
        // Stays true unless a value fails to parse or lies out of range. One report at the end
        // then serves all the branches.
        bool isRead = true;
        if (name == "fill" || name == "stroke") {
            isRead = ReadPaint(node, value, name == "fill" ? style.fill : style.stroke);
        } else if (name == "fill-opacity" || name == "stroke-opacity") {
            double& opacity = name == "fill-opacity" ? style.fillOpacity : style.strokeOpacity;
            isRead = ReadNumber(value, opacity);
            opacity = std::clamp(opacity, 0.0, 1.0);
        } else if (name == "stroke-width") {
            // A width of 0 is allowed and later turns the stroke off, while a negative one is a
            // fault.
            isRead = ReadNumber(value, style.line.width) && style.line.width >= 0;
        } else if (name == "stroke-miterlimit") {
            // Cairo and SVG measure the limit as a ratio that cannot be less than 1.
            isRead = ReadNumber(value, style.line.miterLimit) && style.line.miterLimit >= 1;
        } else if (name == "stroke-dashoffset") {
            isRead = ReadNumber(value, style.line.dashOffset);
        } else if (name == "stroke-dasharray") {
            isRead = ReadDashes(value, style.line.dashes);
        } else if (name == "stroke-linecap") {
            const auto cap = value == "round"    ? CAIRO_LINE_CAP_ROUND
                             : value == "square" ? CAIRO_LINE_CAP_SQUARE
                                                 : CAIRO_LINE_CAP_BUTT;
            // An unknown word falls through to the butt cap as well, so that cap is accepted only
            // if the word really was "butt". The joins below do the same with "miter".
            isRead = cap != CAIRO_LINE_CAP_BUTT || value == "butt";
            style.line.cap = cap;
        } else if (name == "stroke-linejoin") {
            const auto join = value == "round"   ? CAIRO_LINE_JOIN_ROUND
                              : value == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                                 : CAIRO_LINE_JOIN_MITER;
            isRead = join != CAIRO_LINE_JOIN_MITER || value == "miter";
            style.line.join = join;
        } else if (name == "fill-rule" || name == "clip-rule") {
            // Other words are faults, such as "inherit", although a rule is still set for them
            // below.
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
        // The list may hold the dashes inherited from the parent, which a new value replaces
        // rather than extends.
        dashes.clear();
        if (text == "none")
            return true;
        Scanner scanner(text);
        // Stops at the first thing that is no number. Whether that was the end of the text or
        // something else is told by the last line.
        for (double value; scanner.Number(value);) {
            if (value < 0)
                return false;
            dashes.push_back(value);
        }
        // Cairo puts the pen into an error state for dashes that are all 0, while SVG draws such a
        // line solid, which is what an empty list gives.
        if (std::ranges::all_of(dashes, [](double dash) { return dash == 0; }))
            dashes.clear();
        return scanner.IsAtEnd();
    }

    bool ReadPaint(pugi::xml_node node, std::string_view value, Shapes::Paint& paint)
    {
        if (value == "none") {
            // Resets the whole paint, so nothing of an inherited colour or gradient is left. The
            // two cases below do so too.
            paint = {};
            return true;
        }
        if (const auto id = ReadReference(value)) {
            paint = {.kind = Shapes::Paint::Kind::Gradient};
            // A gradient that cannot be read has reported its own fault. Returning true then keeps
            // ReadStyle from building a second message.
            return ReadGradient(node, *id, paint.gradient) || IsFailed();
        }
        paint = {.kind = Shapes::Paint::Kind::Colour};
        return ReadColour(value, paint.colour.red, paint.colour.green, paint.colour.blue);
    }

    pugi::xml_node Definition(pugi::xml_node user, std::string_view id, std::string_view tag,
                              std::string_view otherTag = {})
    {
        // Gives an empty node when the id is missing or belongs to another kind of element, and
        // has then reported the user of it. The second tag is optional, and the message names the
        // first alone.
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
        // Users of the same id share one clip, so it is read and checked once.
        if (const auto known = m_clipIndex.find(id); known != m_clipIndex.end()) {
            index = known->second;
            return true;
        }
        const pugi::xml_node node = Definition(user, id, "clipPath");
        if (!node)
            return false;
        Shapes::Clip clip{.transform = Identity()};
        // Starts from the defaults, not from the style of the element that uses the clip. The
        // attributes of the <clipPath> and then of its shape go into the same style, so a
        // clip-rule on the shape wins.
        Style style;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "transform") {
                if (!ReadTransform(attribute.value(), clip.transform))
                    return Malformed(node, attribute);
            } else if (name == "clipPathUnits") {
                // Units in shares of the user's bounds are refused, as the clip's path is kept in
                // plain coordinates.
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
        // One shape gives one path with one rule, which is what Shapes::Clip can hold.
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
            // Shapes::Clip has a place for the shape's transformation but none for these two.
            if (frame.clip >= 0 || frame.opacity < 1)
                return Fail(shape, "the shape of a clip path takes neither a clip nor an opacity");
            // The loop above leaves bad values to this test, which must come before the clip is
            // stored.
            if (IsFailed() || !ReadGeometry(shape, clip.path))
                return false;
            // Cairo applies the first factor first: the shape's own transformation, then the
            // clip's. With a scale of 2 on the shape and a shift of 10 on the clip, x = 3 becomes
            // 6 and then 16.
            cairo_matrix_multiply(&clip.transform, &frame.transform, &clip.transform);
            clip.rule = style.clipRule;
        }
        if (IsFailed())
            return false;
        m_shapes.m_clips.push_back(clip);
        // Entered once the clip is complete, so an id found in the table stands for a clip that
        // was read without fault.
        index = m_clipIndex[id] = static_cast<int>(m_shapes.m_clips.size()) - 1;
        return true;
    }

    bool ReadGradient(pugi::xml_node user, std::string_view id, int& index)
    {
        if (const auto known = m_gradientIndex.find(id); known != m_gradientIndex.end()) {
            index = known->second;
            return true;
        }
        // Either kind will do, and the name of the element then tells which it is.
        const pugi::xml_node node = Definition(user, id, "linearGradient", "radialGradient");
        if (!node)
            return false;
        Shapes::Gradient gradient{.isRadial = std::string_view(node.name()) == "radialGradient"};
        struct Coordinate {
            const char* name;
            const char* fallback;
            // What 100% stands for in this coordinate.
            double whole;
        };
        // Shares are of the shape's bounds, or else of the picture.
        const pugi::xml_attribute units = node.attribute("gradientUnits");
        // Shares of the shape's bounds are the default, and any other word than the two named here
        // is a fault.
        gradient.isInBounds = !units || std::string_view(units.value()) == "objectBoundingBox";
        if (units && !gradient.isInBounds && std::string_view(units.value()) != "userSpaceOnUse")
            return Malformed(node, units);
        // In shares of the bounds 100% is 1, and SetSource stretches the result over the shape.
        // Otherwise it is the width or height of the picture.
        const Vec2d whole = gradient.isInBounds ? Vec2d{1} : m_size;
        // SVG takes the percentages of a radius from the diagonal divided by the root of 2. A
        // picture of 30 by 40 gives 50 / 1.414 = 35.36, so an r of 50% is 17.68. Within bounds
        // this comes to 1.
        const double diagonal = glm::length(whole) / std::numbers::sqrt2;
        // The order is the one in which SetSource takes the numbers out of the geometry, so the
        // two must change together.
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
            // Other ways to spread are refused, because SetSource sets every gradient to pad.
            const bool isPad = name == "spreadMethod" && std::string_view(attribute.value()) == "pad";
            if (!isCoordinate && !isPad && name != "id" && name != "gradientUnits")
                return Unknown(node, attribute);
        }
        for (std::size_t place = 0; place < coordinates.size(); ++place) {
            const Coordinate& coordinate = coordinates[place];
            const pugi::xml_attribute attribute = node.attribute(coordinate.name);
            // Places 3 and 4 have no fallback text and copy places 0 and 1, fx from cx and fy from
            // cy. The loop must therefore go in order, with the centre read first.
            const char* text = attribute ? attribute.value() : coordinate.fallback;
            // The focus lies at the centre unless it is given.
            if (!text)
                gradient.geometry[place] = gradient.geometry[place - 3];
            else if (!ReadLength(text, coordinate.whole, gradient.geometry[place]))
                return Malformed(node, attribute);
        }
        // Offsets may not go back, so a stop that does is moved up to the one before it: 0.6
        // followed by 0.4 is kept as 0.6 and 0.6.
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
                // An offset is a share of 1, so "50%" gives 0.5.
                const bool isRead = name == "offset"       ? ReadLength(value, 1, offset)
                                    : name == "stop-color" ? ReadColour(value, colour.red, colour.green, colour.blue)
                                                           : ReadNumber(value, opacity);
                if (!isRead)
                    return Malformed(stop, attribute);
            }
            // Set after the loop, so it does not matter whether the colour or the opacity stands
            // first.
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
    // Filled by Read before it goes on to the children, whose gradients may need it.
    Vec2d m_size{0};
    // The keys point into the parsed text and do not own it, so the document must live as long as
    // the reader.
    std::unordered_map<std::string_view, pugi::xml_node> m_definitions;
    // From an id to its place in m_clips, as the table below does for m_gradients.
    std::unordered_map<std::string_view, int> m_clipIndex;
    std::unordered_map<std::string_view, int> m_gradientIndex;
};

std::optional<Shapes> Shapes::Read(std::string& text, Error& error)
{
    pugi::xml_document document;
    // The parser works inside the string and its names and values point into it, so the text is
    // changed and must stay untouched until the reader is done.
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(text.data(), text.size());
    if (!parsed) {
        error = {parsed.description(), parsed.offset};
        return std::nullopt;
    }
    Shapes shapes;
    // Clears what an earlier call may have left, which the reader would take for a failure of its
    // own.
    error = {};
    if (!ShapesReader(shapes, error).Read(document.document_element()))
        return std::nullopt;
    // The result holds numbers and indices but nothing that points into the text, so the caller
    // may drop the string afterwards.
    return shapes;
}
