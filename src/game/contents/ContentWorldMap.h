#pragma once

#include "game/contents/BaseGameSystemContents.h"

/// Pays the reward of a farm's reset, and answers what the world map asks about resets.
class ContentWorldMap : public BaseGameSystemContents {
public:
    void Initialize() override { AddStorageResetReward(); }

    /// Marks the farm's reset reward as due. Called right before the farm is reset.
    void ResetMap(int mapIndex);
    /// Whether some other farm could pay for its next reset.
    bool GetAnyEnableResetWithoutCurrentMap() const;
    /// Whether some open farm has been reset.
    bool GetAnyResetMap() const;
    void SetAlertEnableReset(bool isAlert);

private:
    void AddStorageResetReward();
};
