#pragma once

#include "engine/base/NamedEnum.h"

/// In the order that the settings step through them. IN is Indonesian; SC and TC are Simplified and Traditional
/// Chinese.
NAMED_ENUM(LANGUAGE_TYPE, KO, EN, JA, FR, RU, PT, DE, ES, TH, IT, IN, SC, TC, AR, MS, TR, MAX);

inline constexpr int LanguageCount = static_cast<int>(LANGUAGE_TYPE::MAX);

constexpr bool IsLanguage(LANGUAGE_TYPE language)
{
    return language >= LANGUAGE_TYPE::KO && language < LANGUAGE_TYPE::MAX;
}
