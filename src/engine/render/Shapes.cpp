/*
 * Paints a picture with Cairo by walking its flat list of items once. Open and Close bracket a
 * group, or a single shape with a frame of its own: they save and restore the pen and push and pop
 * the box of device pixels that can still be seen. DrawShape tests a shape against the top of that
 * stack before it builds a path. Items refer to clips, gradients, strokes and path data by index,
 * and drawing changes none of these, so what varies lives in the pen and in the local stack.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

using Vec2d = glm::dvec2;

namespace {

/// The upright bounds of a box when the pen's transformation takes it to the device.
Shapes::Box ToDevice(cairo_t* pen, const Shapes::Box& box)
{
    // Starts inside out, so that the first corner sets all four sides. The four corners are all
    // needed, as after a rotation any of them may lie outermost.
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
    // Boxes that do not overlap give a result whose left is not below its right, or whose top is
    // not below its bottom. The caller has to test for that.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

void Shapes::Draw(cairo_t* pen, Vec2 size) const
{
    cairo_save(pen);
    if (m_hasViewBox) {
        // Centred and whole, as SVG fits a view box by default.
        const Vec2d scales = Vec2d(size) / m_viewBoxSize;
        // The smaller scale shows the whole view box. One of 20 by 10 in a size of 100 by 100 has
        // scales 5 and 10, so it is drawn at 5 with margins of 0 and 25.
        const double scale = std::min(scales.x, scales.y);
        const Vec2d margin = (Vec2d(size) - m_viewBoxSize * scale) / 2.0;
        cairo_translate(pen, margin.x - m_viewBoxOrigin.x * scale, margin.y - m_viewBoxOrigin.y * scale);
        cairo_scale(pen, scale, scale);
    }
    // What lies outside the pen's surface, such as the rows that other bands draw, is passed over.
    cairo_surface_t* target = cairo_get_target(pen);
    const bool isImage = cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE;
    // Surfaces other than images get an endless box, as their size cannot be asked for in this
    // way, and so nothing is skipped there.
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
    // On success this save, the pushed box and perhaps a group are left open, and Close undoes
    // them in reverse. On failure nothing is left open.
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
        // The clip has its own transformation, used here just to measure it. The pen's matrix is
        // put back afterwards, so the children do not inherit it.
        cairo_transform(pen, &clip.transform);
        const Box bounds = ToDevice(pen, clip.path.bounds);
        // Rounded outwards, so 1.2 to 7.5 becomes 1 to 8 and partly covered pixels stay in.
        inside = inside.Intersection(
            {std::floor(bounds.left), std::floor(bounds.top), std::ceil(bounds.right), std::ceil(bounds.bottom)});
        cairo_set_matrix(pen, &matrix);
        // Put as a negation so that a bound that is not a number counts as empty too.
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
    // Drawing now goes to a layer of its own. Close tests the same condition, and the two must
    // agree, or groups would be popped that were not pushed.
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
        // Filling the outline with the layer is enough at full opacity. A fill takes no alpha, so
        // otherwise the outline becomes a clip and the layer is painted through it below.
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
    // Cairo transforms points as they are added, so the outline stays where it is when the matrix
    // goes back.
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

// The shape's path must already be on the pen, as a gradient in shares of the bounds is measured
// from it.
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
    // A radial gradient runs from its focus, a circle of radius 0, to the circle of radius c round
    // the centre. A linear one leaves the fifth number unused.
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
            // Cairo wants the matrix that leads from the shape to the pattern, hence the inverse.
            // In a shape from 10 to 30, x = 20 comes out as 0.5.
            cairo_matrix_invert(&matrix);
            cairo_pattern_set_matrix(pattern, &matrix);
        }
    }
    cairo_set_source(pen, pattern);
    // The pen holds its own reference, so ours is given up here.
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
        // A width of 2 with mitred joins and a limit of 4 reaches 2 / 2 * 4 = 4 units beyond the
        // path. Too large a reach costs time, while too small a one would drop strokes that show.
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
        // The stroke needs the same path, and a plain fill would clear it.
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
    // A fill or stroke that was passed over leaves the path on the pen.
    cairo_new_path(pen);
}
