/*
 * Declares a panel for one kind of skin, holding wired references to the texts, buttons, gauge and
 * icons that present it. SetData is the one public entry of its own and takes the kind. The
 * private methods are listeners, click handlers, display steps and two routines that can run over
 * several frames.
 */
#pragma once

#include "data/save/DataSaveUserInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Shine.h"
#include "ui/collection/SkinView.h"
#include "ui/common/Countdown.h"
#include "ui/common/Gauge.h"
#include "ui/common/RewardedAdButton.h"

#include <memory>

/// The equipped skin of one kind, with the buttons that upgrade it and hurry the upgrade.
class UICollectionWarehouseItem : public Component {
public:
    void SetData(SKIN_TYPE type);

private:
    void OnCreate() override;
    void Listen();
    std::shared_ptr<DataSaveSkin> GetSkin() const;
    void OnChangeState(SKIN_TYPE type);
    void Refresh();
    void ShowName();
    // Takes a reference, while GetSkin returns a pointer, so the caller must have a skin in hand
    // before it calls this.
    void ShowButtons(const DataSaveSkin& skin);
    void OnChangePoint();
    void OnChangeGem();
    Routine ChangeTime(int totalMinutes);
    void OnClickChangeItem();
    void OnClickComplete();
    void OnAdRewarded();
    Routine ShowCompleteEffect();

    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<SkinView> m_skinView{this, "m_skinView"};
    Wired<Text> m_textItemName{this, "m_textItemName"};
    // Wired by the same name as the item's text, so the animator and the text share one node.
    // Renaming that node breaks both.
    Wired<Animator> m_animNameEffect{this, "m_textItemName"};
    Wired<Button> m_btnChange{this, "m_btnChange"};
    Wired<Image> m_imgEffectIcon{this, "m_imgEffectIcon"};
    Wired<Text> m_textEffectName{this, "m_textEffectName"};
    Wired<Text> m_textEffectValue{this, "m_textEffectValue"};
    Wired<Text> m_textUpgrade{this, "m_textUpgrade"};
    Wired<Gauge> m_gaugeTime{this, "m_gaugeTime"};
    Wired<Button> m_btnUpgrade{this, "m_btnUpgrade"};
    // Shares the upgrade button's name in the same way, so the shine sits on the button itself.
    Wired<Shine> m_shinyEffect{this, "m_btnUpgrade"};
    Wired<Text> m_textUpgradePoint{this, "m_textUpgradePoint"};
    Wired<Node> m_objMax{this, "m_objMax"};
    Wired<Button> m_btnComplete{this, "m_btnComplete"};
    Wired<RewardedAdButton> m_btnReduceTimeAds{this, "m_btnReduceTimeAds"};
    Wired<Text> m_textAdsReduceTime{this, "m_textAdsReduceTime"};
    Wired<Countdown> m_waitAdsTime{this, "m_waitAdsTime"};
    Wired<Button> m_btnGemComplete{this, "m_btnGemComplete"};
    Wired<Text> m_textGemCount{this, "m_textGemCount"};
    Wired<Node> m_objComplete{this, "m_objComplete"};
    Wired<Node> m_objParticle{this, "m_objParticle"};
    SKIN_TYPE m_skinType = SKIN_TYPE::FOOD;
    // A handle lets a routine be stopped from a method other than the one that started it.
    RoutineHandle m_countdown;
    bool m_isPlayingCompleteEffect = false;
};
