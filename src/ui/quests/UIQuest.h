/*
 * A screen with two faces, a running quest or a closing page, chosen anew each time SetData runs.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/Gauge.h"

/// The farm's current quest. Claiming it pays a research point and brings the next one.
class UIQuest : public BaseUI {
    void OnCreate() override;

    void SetData();
    void ShowClosingPage();
    // Does nothing unless the current quest is complete.
    void RewardResult();

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<Image> m_imageQuest{this, "m_imageQuest"};
    Wired<Animator> m_celebration{this, "m_celebration"};
    Wired<Text> m_textQuestTitle{this, "m_textQuestTitle"};
    Wired<Text> m_textQuestDescription{this, "m_textQuestDescription"};
    // Active only while there is a current quest.
    Wired<Node> m_progress{this, "m_progress"};
    Wired<Gauge> m_gauge{this, "m_gauge"};
    Wired<Button> m_buttonReward{this, "m_buttonReward"};
    // Shown on the closing page only, where it closes the screen just as m_buttonClose does.
    Wired<Button> m_buttonOk{this, "m_buttonOk"};
};
