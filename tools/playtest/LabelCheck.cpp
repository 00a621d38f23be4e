/*
 * Judges how a label came out on the canvas: its size, its fit, its glyphs and the places where
 * its lines break. Faults is the entry point; it takes the size from DrawnSize and passes
 * neighbouring lines to FindBadBreak, along with the phrases that ReadPhrases loaded. Text is
 * UTF-8 throughout, so the break rules decode it where they look at characters, and compare bytes
 * where they look for units and phrases.
 */
#include "playtest/LabelCheck.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

namespace {

/// Marks that belong to what comes before them: small kana, the long-vowel mark, closing brackets and punctuation.
constexpr std::u32string_view NoLineStart =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿー"
    U"、。，．・：；！？!?,.:;)]}）」』】〕〉》％%";
/// Units that a number keeps on its line.
constexpr std::string_view Units[] = {"/", "min", "hr", "h", "s", "sec", "d", "%", "x", "×"};

// Continuation bytes of UTF-8 have 10 as their top bits. 0x81 masks to 0x80 and is refused, while
// 'a' (0x61) masks to 0x40 and the lead byte 0xE3 to 0xC0.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    for (const char byte : text) {
        const auto bits = static_cast<unsigned char>(byte);
        // A continuation byte adds six bits to the character begun by its lead byte. E3 82 A2
        // grows from 0x3 to 0xC2 to 0x30A2, the katakana ア.
        if (!StartsCharacter(byte) && !characters.empty())
            characters.back() = (characters.back() << 6) | (bits & 0x3F);
        else
            characters += bits < 0x80 ? bits : bits < 0xE0 ? bits & 0x1F : bits < 0xF0 ? bits & 0x0F : bits & 0x07;
    }
    return characters;
}

size_t FirstCharacterLength(std::string_view text)
{
    size_t length = 1;
    while (length < text.size() && !StartsCharacter(text[length]))
        ++length;
    return length;
}

bool IsKatakana(char32_t c)
{
    return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF);
}

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

/// Whether the start of a line is a unit word, as in "min." or "%".
bool StartsWithUnit(std::string_view next)
{
    return std::ranges::any_of(Units, [&](std::string_view unit) {
        if (!next.starts_with(unit))
            return false;
        const std::string_view rest = next.substr(unit.size());
        // A letter after the unit means that it is only the start of a longer word: "min." and "s"
        // count, "minutes" and "sheep" do not.
        return rest.empty() || !std::isalpha(static_cast<unsigned char>(rest.front()));
    });
}

} // namespace

std::vector<std::string> LabelCheck::ReadPhrases(const std::filesystem::path& file)
{
    std::vector<std::string> phrases;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // Carriage returns go too, so a list with Windows line ends gives the same phrases.
        // Leading blanks stay, and a file that cannot be opened gives an empty list.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (!line.empty() && !line.starts_with('#'))
            phrases.push_back(line);
    }
    return phrases;
}

float LabelCheck::DrawnSize(const Text& label)
{
    const Node& node = *label.GetNode();
    const float height = node.GetRect().Height();
    // The height on screen over the node's own height is the scale of the node and its ancestors
    // together. A node without height counts as unscaled, which avoids a division by zero.
    float scale = height > 0 ? ScreenRectOf(node).Height() / height : 1;
    // A label that a clip is popping in or bobbing is measured as it stands at rest.
    for (const Node* scaled = &node; scaled; scaled = scaled->GetParent()) {
        // An animator may sit on the scaled node or above it, and the nearest one that knows a
        // resting scale wins. A node caught at 0.5 that rests at 1 doubles the result. Without the
        // break, a second animator further up would correct the same node twice.
        for (const Node* owner = scaled; owner; owner = owner->GetParent()) {
            const Animator* animator = owner->GetComponent<Animator>();
            const std::optional<Vec2> rest = animator ? animator->RestingScale(*scaled) : std::nullopt;
            if (rest && scaled->GetPose().scale.y != 0) {
                scale *= rest->y / scaled->GetPose().scale.y;
                break;
            }
        }
    }
    return label.GetFittedFontSize() * scale;
}

std::string LabelCheck::FindBadBreak(const std::string& line, const std::string& next,
                                     const std::vector<std::string>& phrases)
{
    // The checks below call front() and back() on the decoded lines, which needs both to hold a
    // character.
    if (line.empty() || next.empty() || line.ends_with('\n'))
        return {};
    const std::u32string before = Decode(line);
    const std::u32string after = Decode(next);
    // A percent sign that comes before its number, as in Turkish "%3", may start a line, unless a sign is left behind.
    const bool isPercentBefore = after.front() == U'%' && after.size() > 1 && IsDigit(after[1]) &&
                                 before.back() != U'-' && before.back() != U'+';
    if (NoLineStart.find(after.front()) != std::u32string_view::npos && !isPercentBefore)
        return fmt::format("starts a line with \"{}\"", next.substr(0, FirstCharacterLength(next)));
    // Small kana and the long-vowel mark at the start of a line were already reported above, so
    // this catches breaks before the other katakana.
    if (IsKatakana(before.back()) && IsKatakana(after.front()))
        return "breaks inside a word in katakana";
    // On a line of blanks the search returns npos, and substr would throw on it. The min turns
    // that into an empty rest.
    const std::string_view trimmed = std::string_view(next).substr(std::min(next.find_first_not_of(' '), next.size()));
    if (IsDigit(before.back()) && StartsWithUnit(trimmed))
        return "parts a number from its unit";
    for (const std::string& phrase : phrases) {
        // Tries the cuts inside the phrase: "ABC" as A|BC and AB|C. Cuts within a multi-byte
        // character are skipped. Blanks are compared too, so "New Sheep" is found as "New " and
        // "Sheep" or as "New" and " Sheep".
        for (size_t head = 1; head < phrase.size(); ++head) {
            if (StartsCharacter(phrase[head]) && line.ends_with(std::string_view(phrase).substr(0, head)) &&
                next.starts_with(std::string_view(phrase).substr(head)))
                return fmt::format("breaks \"{}\" in two", phrase);
        }
    }
    return {};
}

// Faults add up, so one label can have several. With a minimum of 22, a size of 21.5 passes and
// 21.4 is reported. FindBadBreak stops at its first rule, so a break adds at most one.
std::vector<std::string> LabelCheck::Faults(const Text& label, const std::vector<std::string>& phrases)
{
    std::vector<std::string> faults;
    if (label.IsCutOff())
        faults.emplace_back("does not fit its box");
    if (label.LacksGlyph())
        faults.emplace_back("lacks a glyph");
    if (label.GetText().find("No Key_") != std::string::npos)
        faults.emplace_back("is not translated");
    // Half a unit for rounding: a label laid out at 22 may come out at 21.99 after scaling.
    if (const float size = DrawnSize(label); size < SmallestSize - 0.5f)
        faults.push_back(fmt::format("is drawn at {:.0f} units, below {:.0f}", size, SmallestSize));
    const std::vector<std::string> lines = label.GetLines();
    for (size_t index = 1; index < lines.size(); ++index) {
        if (std::string fault = FindBadBreak(lines[index - 1], lines[index], phrases); !fault.empty())
            faults.push_back(std::move(fault));
    }
    return faults;
}
