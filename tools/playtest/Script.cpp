/*
 * Reads playtest scripts and runs them line by line. Run feeds the lines to RunLine, which splits
 * one into Words, looks its first word up among the registered commands and calls the function
 * with the rest. The commands take their arguments from Words in order, and errors travel as
 * exceptions up to Run, which adds the script's name, the line number and the line.
 */
#include "playtest/Script.h"

#include "engine/Engine.h"
#include "engine/render/Display.h"

#include <charconv>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

std::map<std::string, Script::Command>& Commands()
{
    // Commands register while static objects are being set up, in an order that C++ leaves open
    // between files. A local static is built on first use, so the map exists for whichever comes
    // first.
    static std::map<std::string, Script::Command> commands;
    return commands;
}

std::optional<double> ParseNumber(std::string_view text)
{
    double number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number: "12" and "-0.5" are, "12px", "+3" and an empty text are
    // not.
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

Words::Words(std::string_view line)
{
    std::istringstream stream{std::string(line)};
    // Only a # at the start of a word begins a comment, so "m_btnBuy#2" stays whole, and so does a
    // quoted "#1".
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        Word& word = m_words.emplace_back();
        word.isQuoted = stream.peek() == '"';
        if (!(stream >> std::quoted(word.text)))
            throw PlaytestFailure("a quotation mark is missing");
    }
}

bool Words::NextIsNumber() const
{
    return !IsEmpty() && !NextIsQuoted() && ParseNumber(m_words[m_next].text);
}

std::string Words::Text()
{
    if (IsEmpty())
        throw PlaytestFailure("an argument is missing");
    return m_words[m_next++].text;
}

double Words::Number()
{
    const std::string text = Text();
    if (const std::optional<double> number = ParseNumber(text))
        return *number;
    throw PlaytestFailure("\"{}\" is not a number", text);
}

Vec2 Words::Point()
{
    const double x = Number();
    // Scripts count y down from the top, screen space up from the bottom. On a canvas 1000 high,
    // "10 30" becomes (10, 970).
    return {x, Engine::Get().GetDisplay().CanvasSize().y - Number()};
}

bool Script::Register(std::string name, Command command)
{
    // emplace keeps the first command of a name and returns false for a later one.
    return Commands().emplace(std::move(name), command).second;
}

void Script::Run(std::istream& lines, std::string_view name)
{
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& failure) {
            throw PlaytestFailure("{}:{}: {}: {}", name, number, line, failure.what());
        }
    }
}

void Script::RunLine(std::string_view line)
{
    Words words(line);
    if (words.IsEmpty())
        return;
    const auto command = Commands().find(words.Text());
    if (command == Commands().end())
        throw PlaytestFailure("there is no such command; docs/testing.md lists them");

    command->second(*this, m_driver, words);
    // Checked after the call, since only the command knows how many words it takes.
    if (!words.IsEmpty())
        throw PlaytestFailure("\"{}\" is one argument too many", words.Text());
    m_driver.CheckLog();
}

void Script::Print(std::string_view line)
{
    m_output << line << std::endl;
}
