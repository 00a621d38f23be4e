#pragma once

#include "data/save/SaveEnums.h"
#include "engine/base/DateTime.h"
#include "game/contents/BaseGameSystemContents.h"

struct DataExpeditionReward;
struct DataSaveExpedition;

/// Opens, sends and rewards the account's three expeditions, and keeps their alert.
class ContentExpedition : public BaseGameSystemContents {
public:
    /// A gem reward pays this many gems for each point of its value.
    static constexpr int GemsPerRewardValue = 5;

    void Initialize() override;

    /// Starts the wait after which a closed expedition opens.
    void OpenExpedition(EXPEDITION_TYPE type);
    /// Does nothing unless it is open and the gems are there.
    void SendExpedition(DataSaveExpedition& expedition);
    /// Draws and grants what a returned expedition brought. Gold and gems are left pending, for the fly-in.
    void RewardExpedition(DataSaveExpedition& expedition);
    /// Brings the state up to date with the clock and the gems.
    void CheckExpeditionState(DataSaveExpedition& expedition);
    void CheckExpeditionState(EXPEDITION_TYPE type);

    void SetExpeditionAlertType(bool isActive);
    bool GetExpeiditionAlert() const;
    bool GetIsAnyLeavingExpedition() const;
    /// False the first time only.
    bool IsShownExpeditionGuide();

private:
    void SetExpeditionState(DataSaveExpedition& expedition, EXPEDITION_STATE state);
    void StartWait(DataSaveExpedition& expedition, TimeSpan length);
    void RegisterTimer(const DataSaveExpedition& expedition);
    void CallbackCompleteExpedition(int type, TimeSpan time);
    void CheckExpeditionChangeGem(int gems);
    static void Grant(const DataExpeditionReward& reward);
};
