#pragma once

#include "core/BitConvert.h"
#include "core/Dictionary.h"

/// A Dictionary keyed by an enumeration. The save stores its keys as plain numbers.
template <Enum32 Key, class Value>
class EnumDictionary : public Dictionary<Key, Value> {
public:
    using Dictionary<Key, Value>::Dictionary;
};
