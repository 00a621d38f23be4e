/*
 * Reads the small languages inside SVG attributes: numbers, lengths, colours, references,
 * transforms and path data. The readers that return a bool give false on bad syntax, and those
 * that need to step through their text share the Scanner. ReadTransform folds a list of functions
 * into one cairo matrix. ReadPathData reduces path commands to moves, lines, cubic curves and
 * closes on a PathBuilder, whose ArcTo turns an elliptical arc into cubics too.
 */
#include "engine/render/SvgSyntax.h"

using namespace std::string_view_literals;

namespace svg {

namespace {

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

} // namespace

// The whole text has to be the number: "5px" fails because text is left over.
bool ReadNumber(std::string_view text, double& value)
{
    Scanner scanner(text);
    return scanner.Number(value) && scanner.IsAtEnd();
}

// A percentage is taken of whole, so "50%" with a whole of 200 gives 100; without the sign, whole
// plays no part.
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

bool ReadColour(std::string_view text, double& red, double& green, double& blue)
{
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        return false;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3;
    // Channels gather here first, so a bad digit leaves the caller's three values untouched.
    std::array<double, 3> channels{};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        // In the short form one digit serves as both halves: "#f80" reads as ff, 88, 00, which is
        // 255, 136 and 0 before the division.
        const int high = HexDigit(text[isShort ? channel : 2 * channel]);
        const int low = HexDigit(text[isShort ? channel : 2 * channel + 1]);
        if (high < 0 || low < 0)
            return false;
        channels[channel] = (high * 16 + low) / 255.0;
    }
    std::tie(red, green, blue) = std::tuple(channels[0], channels[1], channels[2]);
    return true;
}

std::optional<std::string_view> ReadReference(std::string_view text)
{
    if (!text.starts_with("url(#") || !text.ends_with(')'))
        return std::nullopt;
    // Drops the five characters of "url(#" and the closing bracket: "url(#a)" has 7 characters,
    // which leaves 1, the "a".
    return text.substr(5, text.size() - 6);
}

cairo_matrix_t Identity()
{
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    return matrix;
}

// Starts from the identity and multiplies in one function at a time. When it returns false, matrix
// holds the functions read before the bad one.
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
        // Counted before the padding, which lets the branches below read missing arguments as 0:
        // "translate(5)" moves by 5 and 0, and "rotate(90)" turns about the origin.
        const auto count = values.size();
        values.resize(6, 0);
        cairo_matrix_t step = Identity();
        if (name == "translate" && (count == 1 || count == 2)) {
            cairo_matrix_init_translate(&step, values[0], values[1]);
        } else if (name == "scale" && (count == 1 || count == 2)) {
            cairo_matrix_init_scale(&step, values[0], count == 1 ? values[0] : values[1]);
        } else if (name == "rotate" && (count == 1 || count == 3)) {
            // Cairo applies the call added last to a point first: the centre goes to the origin,
            // the turn happens, and the centre goes back. "rotate(90 10 0)" takes (12, 0) to (2,
            // 0), (0, 2) and then (10, 2).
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
        // The new step goes on the left, so the function written last acts on points first:
        // "translate(10) scale(2)" takes x = 3 to 6, then to 16. Swapping the operands would give
        // 26.
        cairo_matrix_multiply(&matrix, &step, &matrix);
    }
    return true;
}

// Finds the ellipse's centre, then the start angle and the signed sweep, and draws the sweep as
// cubics of about a quarter turn at most.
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
    // Above 1, the radii are too small to span both points and grow until they just do. For points
    // 10 apart and a radius of 3 it is 25/9, so the radius becomes 5.
    const double excess = half.x * half.x / (radii.x * radii.x) + half.y * half.y / (radii.y * radii.y);
    if (excess > 1)
        radii *= std::sqrt(excess);
    const double rx2 = radii.x * radii.x, ry2 = radii.y * radii.y;
    const double numerator = rx2 * ry2 - rx2 * half.y * half.y - ry2 * half.x * half.x;
    const double denominator = rx2 * half.y * half.y + ry2 * half.x * half.x;
    // After such growth the numerator is 0 in theory, and rounding can push it below; the max
    // keeps the root from giving NaN.
    double factor = std::sqrt(std::max(numerator, 0.0) / denominator);
    // Two centres fit the same radii and end points; the two flags together pick one by the sign.
    if (isLarge == isSweep)
        factor = -factor;
    const Vec2d centreInEllipse{factor * radii.x * half.y / radii.y, -factor * radii.y * half.x / radii.x};
    const Vec2d centre = fromEllipse(centreInEllipse) + (start + end) / 2.0;
    const auto angleOf = [](Vec2d vector) { return std::atan2(vector.y, vector.x); };
    const double first = angleOf((half - centreInEllipse) / radii);
    // The difference of two atan2 angles may run the wrong way round, so a full turn is added or
    // taken off to match isSweep.
    double sweep = angleOf((-half - centreInEllipse) / radii) - first;
    if (isSweep && sweep < 0)
        sweep += 2 * std::numbers::pi;
    else if (!isSweep && sweep > 0)
        sweep -= 2 * std::numbers::pi;

    // The small subtraction stops rounding from adding a piece: a quarter turn that comes out as
    // 1.000000001 still gives 1.
    const int pieces = static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-7));
    const double step = sweep / pieces;
    // Length of the control handles on a unit circle, about 0.552 for a quarter turn. It takes the
    // sign of step, which turns the handles round for a negative sweep.
    const double reach = 4.0 / 3 * std::tan(step / 4);
    const auto on = [&](double at) { return Vec2d{std::cos(at), std::sin(at)}; };
    const auto place = [&](Vec2d unit) { return centre + fromEllipse(unit * radii); };
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = first + piece * step, to = from + step;
        const Vec2d a = on(from), b = on(to);
        // The last piece ends on the given point itself, so rounding cannot shift where the next
        // command starts.
        const Vec2d last = piece == pieces - 1 ? end : place(b);
        CurveTo(place(a + Vec2d{-a.y, a.x} * reach), place(b - Vec2d{-b.y, b.x} * reach), last);
    }
}

// Each round of the loop handles one command with one set of arguments. On false, path keeps the
// segments added before the error.
bool ReadPathData(std::string_view text, PathBuilder& path)
{
    Scanner scanner(text);
    char command = '\0';
    Vec2d lastControl{0};
    char lastCommand = '\0';
    while (!scanner.IsAtEnd()) {
        // A number where a letter could stand repeats the previous command; that is refused at the
        // very start and after a close, which takes no arguments.
        if (!scanner.IsAtNumber()) {
            command = scanner.Letter();
        } else if (command == '\0' || command == 'Z' || command == 'z') {
            return false;
        }
        const bool isRelative = command >= 'a' && command <= 'z';
        const char upper = static_cast<char>(isRelative ? command - 'a' + 'A' : command);
        // Taken once per command, so all points of a relative curve count from where the curve
        // starts, not from each other.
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
            // Further pairs after a move are lines: "M0 0 10 0" moves to (0, 0) and draws to (10,
            // 0).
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
                // Mirrors the previous cubic's second control point about the current point: (8,
                // 3) about (10, 0) gives (12, -3). After another kind of command there is nothing
                // to mirror.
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
            // The same quadratic curve as a cubic, each control point two thirds of the way to the
            // handle: from (0, 0) by (3, 6) to (6, 0) gives (2, 4) and (4, 4).
            path.CurveTo(from + (handle - from) * (2.0 / 3), to + (handle - to) * (2.0 / 3), to);
            // A following T mirrors the quadratic handle, not the cubic control points derived
            // from it.
            control = handle;
            break;
        }
        case 'A': {
            Vec2d radii, to;
            double rotation = 0;
            bool isLarge = false, isSweep = false;
            // SVG lets the flags run into the next number: "0110" can mean 0, 1 and 10, which a
            // plain number read would take as one value.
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
        // Stored in upper case, so the S and T checks treat relative and absolute curves alike.
        lastCommand = upper;
    }
    return true;
}

} // namespace svg
