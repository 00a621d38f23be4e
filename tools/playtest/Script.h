#pragma once

#include "playtest/Driver.h"

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The words that follow a command. Each call takes the next one, and throws when it is missing or of the wrong kind.
class Words {
public:
    /// Words stand apart by blanks, or in double quotes. A word that begins with # starts a comment.
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_next == m_words.size(); }
    bool NextIsQuoted() const { return !IsEmpty() && m_words[m_next].isQuoted; }
    bool NextIsNumber() const;

    std::string Text();
    double Number();
    double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
    /// "X Y" in canvas units from the top left, as a point in screen space.
    Vec2 Point();

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    std::vector<Word> m_words;
    size_t m_next = 0;
};

/// Runs a script's commands, one a line, on a driver.
class Script {
public:
    using Command = void (*)(Script& script, Driver& driver, Words& words);

    static bool Register(std::string name, Command command);

    Script(Driver& driver, std::ostream& output) : m_driver(driver), m_output(output) {}

    /// A failure names the script and the line.
    void Run(std::istream& lines, std::string_view name);
    void RunLine(std::string_view line);

    void Print(std::string_view line);
    /// The values that `note` keeps.
    std::map<std::string, std::string>& Notes() { return m_notes; }

private:
    Driver& m_driver;
    std::ostream& m_output;
    std::map<std::string, std::string> m_notes;
};

/// Adds a script command, in any file of this folder. Its body sees `script`, `driver` and `words`.
#define PLAYTEST_COMMAND(name)                                                                                         \
    static void Command_##name(Script&, Driver&, Words&);                                                              \
    [[maybe_unused]] static const bool isCommand_##name = Script::Register(#name, Command_##name);                     \
    static void Command_##name([[maybe_unused]] Script& script, [[maybe_unused]] Driver& driver,                       \
                               [[maybe_unused]] Words& words)
