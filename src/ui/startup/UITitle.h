#pragma once

#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/Gauge.h"

/// Loads everything that the farm needs behind a running sheep and a gauge, and moves on to the cartoon or the farm.
class UITitle : public BaseUI {
    void OnEnable() override;
    Routine LoadData();
    Routine LoadingAnimation();
    void SetGauge(float persent);
    static void InitInappPurchase();

    Wired<Node> m_objLoading{this, "m_objLoading"};
    Wired<Gauge> m_imgGauge{this, "m_imgGauge"};
    Wired<Text> m_textLoading{this, "m_textLoading"};
    Wired<Animator> m_sheep{this, "m_sheep"};
    Wired<Node> m_runner{this, "m_runner"};
    float m_targetPersent = 0;
    RoutineHandle routineLoading;
};
