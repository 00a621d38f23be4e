#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "shell/scenes/LoadingScreen.h"
#include "ui/common/Gauge.h"

/// Covers a change of farm with a tip and a running sheep, and loads the new farm's tables meanwhile.
class UITipLoading : public LoadingScreen {
public:
    void StartLoading(float duration, Callback<> callback) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Escape() override {}
    Routine ProcessLoop(float duration, Callback<> callback);

    Wired<Animator> m_animatorBackground{this, "m_animatorBackground"};
    Wired<Image> m_imageBackground{this, "m_imageBackground"};
    Wired<Image> m_imageBackgroundPattern{this, "m_imageBackgroundPattern"};
    Wired<Gauge> m_imageLoadingGauge{this, "m_imageLoadingGauge"};
    Wired<Text> m_textTip{this, "m_textTip"};
    Wired<Node> m_transformRoot{this, "m_transformRoot"};
    Ref<Animator> m_animatorSheepUnit;
};
