#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Text;

/// What the gallery holds every drawn label to, besides fitting its box.
namespace LabelCheck {

/// The house minimum for a drawn label, in canvas units.
constexpr float SmallestSize = 22;

/// The words that a line may not break inside, from content/translations/phrases.words.
std::vector<std::string> ReadPhrases(const std::filesystem::path& file);

/// The size a label is drawn at on the canvas: its fitted size, scaled as its node is.
float DrawnSize(const Text& label);

/// Why the break between two lines is wrong, or nothing. A line that ends in "\n" was ended by the text itself.
std::string FindBadBreak(const std::string& line, const std::string& next, const std::vector<std::string>& phrases);

/// Each fault of a drawn label, as a phrase that follows its text: "is drawn at 18 units".
std::vector<std::string> Faults(const Text& label, const std::vector<std::string>& phrases);

} // namespace LabelCheck
