#pragma once

#include "core/BaseManager.h"

class ManagerData;
class ManagerScene;
class ManagerSound;
class ManagerTranslate;
class ManagerUI;

/// The way to the five managers, which it starts, loads and releases in a fixed order:
/// `Managers::UI()->Open<UIShop>()`.
class Managers : public BaseManager<Managers> {
public:
    /// Each is null once the application has quit.
    static ManagerScene* Scene();
    static ManagerUI* UI();
    static ManagerTranslate* Translate();
    static ManagerData* Data();
    static ManagerSound* Sound();

    void Initialize() override;
    Routine LoadAsync() override;
    void Release() override;

    /// Stops or restores game time and sound around a full-screen ad. What the player muted stays muted.
    void SetSystemPause(bool isPause);

private:
    float m_TimeScale = 0;
};
