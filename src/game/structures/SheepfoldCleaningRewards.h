#pragma once

#include "data/save/DataSaveMap.h"
#include "engine/scene/Wired.h"

#include <memory>
#include <vector>

class EffectCleaningRewardItem;

/// What cleaning a pen turned up. The finds are drawn once, and float over the pen until one tap collects them all.
class SheepfoldCleaningRewards : public Component {
public:
    /// Puts back the finds that the record still holds.
    void Initialize(std::shared_ptr<DataSaveSheepfold> data);
    /// Draws the finds, unless that has been done, and keeps them out of sight.
    void Prepare();
    /// Shows the finds one by one, and then lets them be collected.
    Routine Reveal();

private:
    bool MayHaveFinds() const;
    void CreateIcons(bool isShown);
    void SetCollectable(bool isCollectable);
    void Collect();

    Wired<Node> m_transformItem{this, "m_transformItem"};
    std::shared_ptr<DataSaveSheepfold> m_data;
    /// One for each find of the record, in its order.
    std::vector<Ref<EffectCleaningRewardItem>> m_icons;
};
