/*
 * Gives playtest scripts their commands: each body takes its arguments off `words` from left to
 * right and turns them into calls on the driver, looks at the screen through Sight, or lines
 * printed by the script. Reading a word uses it up, so the order of the reads is the command's
 * syntax. What is misspelt or does not hold ends in a thrown PlaytestFailure. The script's notes
 * are the state that commands share: `note` fills them, and `set` and `expect` read them back.
 */
#include "core/BigInteger.h"
#include "engine/text/Text.h"
#include "platform/desktop/StandIn.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "shell/Managers.h"
#include "shell/translation/ManagerTranslate.h"

#include <algorithm>
#include <compare>

namespace {

// The form of the first argument picks the target: a number starts a point, a quoted text is a
// label, and a bare word is a name.
void Touch(Driver& driver, Words& words, bool isHeld)
{
    // Called only after the target has been read, since the seconds stand behind it. A plain tap
    // reads no further word and passes 0.
    const auto holdSeconds = [&] { return isHeld ? words.Number() : 0; };
    if (words.NextIsNumber()) {
        // Read in a statement of its own: C++ leaves the order of a call's arguments open, and the
        // seconds could otherwise be taken off first.
        const Vec2 point = words.Point();
        driver.TapAt(point, holdSeconds());
    } else if (words.NextIsQuoted()) {
        const std::string text = words.Text();
        driver.TapLabel(text, holdSeconds());
    } else {
        const std::string name = words.Text();
        driver.Tap(name, holdSeconds());
    }
}

/// The next word, or the note that it names as $NAME.
std::string ReadValue(Script& script, Words& words)
{
    const std::string word = words.Text();
    if (!word.starts_with('$'))
        return word;
    if (const auto note = script.Notes().find(word.substr(1)); note != script.Notes().end())
        return note->second;
    throw PlaytestFailure("nothing was noted as {}", word);
}

/// Numbers compare by value, and all else, dates included, as text.
std::partial_ordering Compare(const std::string& left, const std::string& right)
{
    // Whole numbers go first, so that large amounts are compared digit for digit and not rounded
    // to a double.
    const std::optional<BigInteger> wholeLeft = BigInteger::Parse(left);
    const std::optional<BigInteger> wholeRight = BigInteger::Parse(right);
    if (wholeLeft && wholeRight)
        return *wholeLeft <=> *wholeRight;

    // Reached when either side is no whole number: 10 against 9.5 is greater here, while as text
    // "10" would come before "9.5".
    Words realLeft(left);
    Words realRight(right);
    if (realLeft.NextIsNumber() && realRight.NextIsNumber())
        return realLeft.Number() <=> realRight.Number();
    return left <=> right;
}

bool Satisfies(std::partial_ordering order, const std::string& relation)
{
    // For 3 against 5 the order is less, so "!=", "<" and "<=" are true and the other three false.
    const std::map<std::string, bool> relations{{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                                {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    if (!relations.contains(relation))
        throw PlaytestFailure("\"{}\" is none of == != < <= > >=", relation);
    return relations.at(relation);
}

std::string OnOneLine(const Text& label)
{
    std::string text = Sight::Read(label);
    // Goes before the line feeds, so that "\r\n" leaves one space and no stray carriage return.
    std::erase(text, '\r');
    std::ranges::replace(text, '\n', ' ');
    return text;
}

template <NamedEnum E>
E ReadName(Words& words)
{
    const std::string name = words.Text();
    if (const std::optional<E> value = ParseEnum<E>(name))
        return *value;
    throw PlaytestFailure("\"{}\" is no {}", name, EnumTypeName<E>());
}

} // namespace

PLAYTEST_COMMAND(wait)
{
    driver.Wait(words.Number());
}

PLAYTEST_COMMAND(until)
{
    // Asked before the word is read, as the quotes decide the meaning: "quit" in quotes waits for
    // a label, a bare quit for the game's end.
    const bool isLabel = words.NextIsQuoted();
    const std::string what = words.Text();
    const double seconds = words.NumberOr(Driver::DefaultPatience);
    if (isLabel)
        driver.Until(
            what, [&] { return Sight::Shows(what); }, seconds);
    else if (what == "quit")
        driver.Until(
            "the game to quit", [&] { return driver.HasQuit(); }, seconds);
    else
        driver.Until(what, seconds);
}

PLAYTEST_COMMAND(gone)
{
    const bool isLabel = words.NextIsQuoted();
    const std::string what = words.Text();
    const auto isGone = [&] { return isLabel ? !Sight::Shows(what) : !Sight::IsOpen(what); };
    // Without a number the patience is 0 seconds, unlike `until`, which falls back on the driver's
    // default.
    driver.Until(what + " to go", isGone, words.NumberOr(0));
}

PLAYTEST_COMMAND(tap)
{
    Touch(driver, words, false);
}

PLAYTEST_COMMAND(hold)
{
    Touch(driver, words, true);
}

PLAYTEST_COMMAND(drag)
{
    const Vec2 from = words.Point();
    driver.Drag(from, words.Point());
}

PLAYTEST_COMMAND(back)
{
    driver.Back();
}

PLAYTEST_COMMAND(away)
{
    driver.Away(words.Number());
}

PLAYTEST_COMMAND(clock)
{
    driver.MoveDeviceClock(words.Number());
}

PLAYTEST_COMMAND(restart)
{
    driver.Restart(words.NumberOr(0));
}

PLAYTEST_COMMAND(kill)
{
    // Takes `kill`, `kill 5` or `kill at POINT`; the first two end here.
    if (words.IsEmpty() || words.NextIsNumber())
        return driver.Kill(words.NumberOr(0));
    if (const std::string at = words.Text(); at != "at")
        throw PlaytestFailure("kill takes nothing, or \"at\" and a fault point, not \"{}\"", at);
    driver.KillAt(words.Text());
}

PLAYTEST_COMMAND(get)
{
    script.Print(driver.Get(words.Text()));
}

PLAYTEST_COMMAND(set)
{
    const std::string path = words.Text();
    driver.Set(path, ReadValue(script, words));
}

PLAYTEST_COMMAND(note)
{
    const std::string name = words.Text();
    // The right side of an assignment is evaluated first, so a Get that throws leaves no empty
    // note behind. A name noted again takes the new value.
    script.Notes()[name] = driver.Get(words.Text());
}

PLAYTEST_COMMAND(expect)
{
    // Reads as in `expect PATH >= $NAME`: the path's value now, the relation, then a literal or a
    // note.
    const std::string actual = driver.Get(words.Text());
    const std::string relation = words.Text();
    const std::string expected = ReadValue(script, words);
    if (!Satisfies(Compare(actual, expected), relation))
        throw PlaytestFailure("{} {} {} does not hold", actual, relation, expected);
}

PLAYTEST_COMMAND(see)
{
    // Looks once and does not wait; a text that is still to appear needs `until` first.
    if (Sight::Shows(words.Text()))
        return;
    std::string shown;
    for (const Text* label : Sight::Labels())
        shown += fmt::format(" \"{}\"", OnOneLine(*label));
    throw PlaytestFailure("the labels say only:{}", shown);
}

PLAYTEST_COMMAND(screens)
{
    for (const std::string& screen : Sight::Screens())
        script.Print(screen);
}

PLAYTEST_COMMAND(labels)
{
    for (const Text* label : Sight::Labels())
        script.Print(OnOneLine(*label));
}

PLAYTEST_COMMAND(buttons)
{
    for (const Sight::Tappable& button : Sight::Buttons())
        script.Print(button.isEnabled ? button.name : button.name + " (disabled)");
}

PLAYTEST_COMMAND(service)
{
    const std::string name = words.Text();
    driver.SetService(name, ReadName<StandInMode>(words));
}

PLAYTEST_COMMAND(language)
{
    Managers::Translate()->ChangeLanguage(ReadName<LANGUAGE_TYPE>(words));
}

PLAYTEST_COMMAND(shot)
{
    driver.Screenshot(words.Text());
}

PLAYTEST_COMMAND(allow)
{
    driver.Allow(words.Text());
}
