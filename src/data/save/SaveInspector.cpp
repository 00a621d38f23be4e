/*
 * Resolves a dotted path by recursion over the static types of the save: EnterField finds a member
 * by name, and that member's type selects the Enter overload for a record, list, dictionary or
 * plain value. Each level consumes its step from m_rest, and only the end of the path fills
 * m_result, so an empty result means failure, explained by m_error. Get and Set share this walk
 * and differ only in whether a new value is present.
 */
#include "data/save/SaveInspector.h"

#include "data/save/DataGroupSave.h"

#include <charconv>
#include <fmt/core.h>

namespace {

constexpr std::string_view None = "none";
constexpr std::string_view CountStep = "count";

template <class T>
std::string ToText(const T& value)
{
    if constexpr (std::is_same_v<T, DateTime>)
        return value.IsZero() ? std::string(None) : value.ToString();
    else
        return fmt::format("{}", value);
}

template <class T>
std::optional<T> FromText(std::string_view text)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return text == None ? DateTime() : DateTime::Parse(text);
    } else if constexpr (std::is_same_v<T, BigInteger>) {
        return BigInteger::Parse(text);
    } else if constexpr (NamedEnum<T>) {
        return ParseEnum<T>(text);
    } else {
        T number{};
        const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
        // from_chars may stop early, so the whole text must be consumed: "12x" parses as 12 but is
        // refused, as is a number too large for T.
        return failure == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
    }
}

template <class T>
concept IsDictionary = requires
{
    typename T::KeyType;
};
template <class T>
concept IsRecordPointer = HasFields<typename T::element_type>;
// A string is itself a range; without the last condition a text would be walked as a list of
// characters.
template <class T>
concept IsList = std::ranges::range<T> && !IsDictionary<T> && !std::derived_from<T, std::string>;

/// Follows a path through the records, and reads or writes the value at its end.
class PathWalker {
public:
    PathWalker(std::string_view path, std::optional<std::string_view> newValue) : m_rest(path), m_newValue(newValue) {}

    const std::optional<std::string>& Result() const { return m_result; }
    const std::string& Error() const { return m_error; }

    /// Takes the next step into whichever of the records has a field of that name.
    void EnterField(HasFields auto&... records)
    {
        const std::string_view step = TakeStep();
        // Set beforehand because the visit gives no sign when no name matches. A matching field
        // replaces this message or fills m_result, which then takes precedence.
        m_error = fmt::format("there is no field \"{}\"", step);
        const auto enter = [&](std::string_view name, auto& field) {
            if (name == step)
                Enter(field);
        };
        (records.VisitFields(enter), ...);
    }

private:
    std::string_view TakeStep()
    {
        const std::string_view step = m_rest.substr(0, m_rest.find('.'));
        // Drops the step and its dot, capped for the last step: "map.0" leaves "0", then min(2, 1)
        // leaves nothing.
        m_rest.remove_prefix(std::min(step.size() + 1, m_rest.size()));
        return step;
    }

    template <IsRecordPointer Pointer>
    void Enter(Pointer& record)
    {
        // An existing record needs a further step, so "user" alone fails on an empty field name.
        // Only a missing record can end a path.
        if (record)
            EnterField(*record);
        else if (m_rest.empty() && !m_newValue)
            m_result = None;
        else
            m_error = "the record does not exist yet";
    }

    template <IsList List>
    void Enter(List& list)
    {
        if (AnswerCount(list.size()))
            return;
        const std::string_view step = TakeStep();
        const std::optional<std::size_t> position = FromText<std::size_t>(step);
        if (position && *position < list.size())
            Enter(list[*position]);
        else
            m_error = fmt::format("a list of {} has no position \"{}\"", list.size(), step);
    }

    template <IsDictionary Map>
    void Enter(Map& dictionary)
    {
        using Value = typename Map::ValueType;
        if (AnswerCount(dictionary.Count()))
            return;
        const std::string_view step = TakeStep();
        const auto key = FromText<typename Map::KeyType>(step);
        if (!key || (IsRecordPointer<Value> && !dictionary.ContainsKey(*key))) {
            m_error = fmt::format("there is no entry \"{}\"", step);
            return;
        }
        Value value = dictionary.Get(*key);
        Enter(value);
        // The value above is a copy, so a successful Set must store it back. Neither a read nor a
        // refused value gets here.
        if (m_newValue && m_result)
            dictionary[*key] = value;
    }

    // Without this overload the template below would deduce T as SavedString, and FromText would
    // miss its std::string branch.
    void Enter(SavedString& text) { Enter(static_cast<std::string&>(text)); }

    template <class T>
    void Enter(T& value)
    {
        // On a read the current value stands in for the new one and is assigned to itself, so both
        // modes share the checks below.
        const std::optional<T> wanted = m_newValue ? FromText<T>(*m_newValue) : value;
        if (!m_rest.empty())
            m_error = fmt::format("a plain value has no \"{}\"", m_rest);
        else if (!wanted)
            m_error = fmt::format("the field cannot hold \"{}\"", *m_newValue);
        else
            m_result = ToText(value = *wanted);
    }

    bool AnswerCount(std::size_t count)
    {
        // Must be the whole remaining path, and a read; otherwise the caller tries "count" as a
        // position or key.
        if (m_rest == CountStep && !m_newValue)
            m_result = ToText(count);
        return m_result.has_value();
    }

    std::string_view m_rest;
    std::optional<std::string_view> m_newValue;
    std::optional<std::string> m_result;
    std::string m_error;
};

} // namespace

std::optional<std::string> SaveInspector::Get(std::string_view path)
{
    return Walk(path, std::nullopt);
}

bool SaveInspector::Set(std::string_view path, std::string_view value)
{
    return Walk(path, value).has_value();
}

std::optional<std::string> SaveInspector::Walk(std::string_view path, std::optional<std::string_view> newValue)
{
    PathWalker walker(path, newValue);
    walker.EnterField(m_save.m_global, m_save.m_local);
    m_error = walker.Result() ? "" : fmt::format("{}: {}", path, walker.Error());
    return walker.Result();
}
