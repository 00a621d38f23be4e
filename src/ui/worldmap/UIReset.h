/*
 * Declares the popup that confirms a farm's reset, with its summary, price and button.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/worldmap/ResetSummary.h"

#include <memory>

struct DataSaveMap;

/// Asks before a farm is reset.
class UIReset : public BaseUI {
public:
    // `resetCount` is the number of resets done, which is also the index of the one on offer.
    void SetData(int mapIndex, int resetCount);

private:
    void OnCreate() override;
    void OnChangeGold();
    void OnClickReset();

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<ResetSummary> m_summary{this, "m_summary"};
    Wired<Button> m_btnReset{this, "m_btnReset"};
    Wired<Text> m_textCost{this, "m_textCost"};
    // Null until SetData finds the farm.
    std::shared_ptr<DataSaveMap> m_farm;
};
