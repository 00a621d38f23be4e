#pragma once

#include "data/tables/TableEnums.h"
#include "engine/animation/Animator.h"
#include "engine/base/Args.h"
#include "engine/render/Image.h"
#include "shell/screens/BaseUI.h"

/// Announces the fever, then lets balloons rise over the farm until the musician has gone.
class UIEffectFever : public BaseUI {
public:
    static void Show(DisplayLayerType layer = DisplayLayerType::Local_Front);

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(StartEffectFever()); }
    Routine StartEffectFever();
    void OnChangeEventContents(EventContentType type, bool isOn, const Args& param);

    Wired<Image> m_imageBackground{this, "m_imageBackground"};
    Wired<Animator> m_animatorFever{this, "m_animatorFever"};
    Wired<Node> m_particleSystemBalloon{this, "m_particleSystemBalloon"};
};
