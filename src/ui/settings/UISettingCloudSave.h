#pragma once

#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

/// The settings' block that saves the game to the cloud and loads it back. It asks before it replaces either copy.
class UISettingCloudSave : public Component {
    void OnCreate() override;
    void SetLastSaveTime();

    /// Signs in if need be, and goes on only once it is known whether the cloud holds a saved game.
    void WithSavedGameOpen(Callback<> next);
    void SaveData();
    void Upload();
    void LoadData();

    Wired<Text> m_textLastSaveTime{this, "m_textLastSaveTime"};
    Wired<Button> m_btnSave{this, "m_btnSave"};
    Wired<Button> m_btnLoad{this, "m_btnLoad"};
};
