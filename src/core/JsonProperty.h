#pragma once

#include "core/BigInteger.h"
#include "engine/base/NamedEnum.h"

#include <string>
#include <type_traits>
#include <vector>

/// One key of a table row with its value as written, so that no digit is lost and 12 and "12" mean the same.
/// Every Read answers false when the value is not of the asked form.
struct JsonProperty {
    enum class Kind { Scalar, List, Nested, Null };

    std::string key;
    std::string text;
    Kind kind = Kind::Scalar;
    std::vector<std::string> items;

    bool Read(int& value) const;
    bool Read(float& value) const;
    bool Read(bool& value) const;
    bool Read(std::string& value) const;
    bool Read(BigInteger& value) const;

    /// By number or by name.
    template <class Enum>
    requires std::is_enum_v<Enum>
    bool Read(Enum& value) const
    {
        if (int number = 0; Read(number)) {
            value = static_cast<Enum>(number);
            return true;
        }
        const auto named = ParseEnum<Enum>(text);
        value = named.value_or(value);
        return named.has_value();
    }

    template <class Item>
    bool Read(std::vector<Item>& values) const
    {
        values.clear();
        for (const std::string& item : items) {
            if (!JsonProperty{key, item}.AppendTo(values))
                return false;
        }
        return kind == Kind::List;
    }

    template <class Item>
    bool AppendTo(std::vector<Item>& values) const
    {
        return Read(values.emplace_back());
    }

    bool KeyContains(std::string_view fragment) const { return key.find(fragment) != std::string::npos; }
};

/// One row of a table file: its properties in written order. A key whose value is null has the kind Null and no text.
using JsonObject = std::vector<JsonProperty>;
