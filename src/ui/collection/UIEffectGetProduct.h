#pragma once

#include "engine/render/Image.h"
#include "shell/screens/BaseUI.h"

/// Flies the product that the factory is making across the screen, and then closes.
class UIEffectGetProduct : public BaseUI {
public:
    /// Between world positions of the interface.
    void SendProduct(Vec2 from, Vec2 to, Callback<> onComplete);

private:
    Routine Fly(Vec2 to, Callback<> onComplete);

    Wired<Image> m_imgProduct{this, "m_imgProduct"};
};
