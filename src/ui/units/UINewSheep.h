#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/units/SheepUI.h"

/// A popup that introduces one sheep by its model and its name.
class NewSheepPopup : public BaseUI {
protected:
    void OnCreate() override;
    /// `nameFormat` has {0} for the translated name.
    void Introduce(int sheepIndex, SheepUI::SheepUIAnimationType animation, const char* nameFormat);

private:
    Wired<SheepUI> m_sheep{this, "m_sheep"};
    Wired<Text> m_textSheepName{this, "m_textSheepName"};
    Wired<Button> m_buttonOk{this, "m_buttonOk"};
};

/// The new kind of sheep that a wasteland has brought. Go on from it with `AddOnClose`.
class UINewSheep : public NewSheepPopup {
public:
    void SetSheepData(int sheepIndex);
};

/// The girl's sheep that has just been caught.
class UINewFamilySheep : public NewSheepPopup {
public:
    void SetSheepData(int sheepIndex);

private:
    void OnCreate() override;
    void Escape() override;
};
