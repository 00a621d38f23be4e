#pragma once

#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/structures/FieldButtons.h"
#include "ui/common/Gauge.h"
#include "ui/common/RewardedAdButton.h"

class StructureWasteland;

/// A wasteland's building site. While it is active it counts down to the end of the construction, which ads bring
/// nearer, and gems or the one free finish bring about at once.
class WastelandConstruction : public Component {
public:
    void Initialize(StructureWasteland& wasteland) { m_wasteland = &wasteland; }

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine CountDown();
    Routine ADCoolTimer();
    void ShowTimeLeft();
    bool IsUnderWay() const;
    void Finish();
    void FinishForGem();
    void FinishForFree();
    void OnADRewarded();

    Wired<Gauge> m_gauge{this, "m_gauge"};
    Wired<RewardedAdButton> m_buttonShowAD{this, "m_buttonShowAD"};
    Wired<Text> m_textShowAD{this, "m_textShowAD"};
    Wired<GemButton> m_buttonConstructionGem{this, "m_buttonConstructionGem"};
    Wired<Button> m_buttonConstructionFree{this, "m_buttonConstructionFree"};
    Ref<StructureWasteland> m_wasteland;
    RoutineHandle m_routineADCoolTimer;
};
