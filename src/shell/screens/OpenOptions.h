#pragma once

#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"

#include <string>

/// From back to front. The local layers are emptied at every scene change. Local_Effect is for overlays that never get
/// the back key and never run their open state.
NAMED_ENUM(DisplayLayerType, Local_Game, Local_Back, Local_Front, Local_Effect, Global, Top);

enum class PopupType {
    Single, ///< opening it again brings the open one forward
    Multi,
};

/// How a screen is opened. The defaults make the usual popup; name only what differs: `{.useAnimation = false}`.
struct OpenOptions {
    static constexpr float DefaultAlpha = 0.7f;

    /// A new overlay on Local_Effect, such as a reward's fly-in.
    static OpenOptions Effect()
    {
        return {.popupType = PopupType::Multi,
                .layer = DisplayLayerType::Local_Effect,
                .useAnimation = false,
                .useBackground = false};
    }

    PopupType popupType = PopupType::Single;
    DisplayLayerType layer = DisplayLayerType::Local_Front;
    bool useAnimation = true;
    /// Puts the dimmer behind the screen. It takes touches unless it is fully clear.
    bool useBackground = true;
    /// The dimmer's colour. Clear stands for black at `alpha`.
    Color color = Color::Clear();
    float alpha = DefaultAlpha;
    /// The template's name or whole path, when it is not the class's name.
    std::string name;
    std::string path;
    bool isIgnoreEscape = false;
};
