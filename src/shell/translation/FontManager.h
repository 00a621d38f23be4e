#pragma once

#include "shell/translation/Language.h"

/// Tells the text engine which language's fonts to prefer. Labels find a font for each character themselves, Thai
/// included, so none of them needs a font of its own.
class FontManager {
public:
    static void ChangeFont(LANGUAGE_TYPE language);
};
