#pragma once

#include "core/BaseBehaviour.h"
#include "engine/scene/Wired.h"
#include "shell/screens/Bindings.h"
#include "shell/screens/OpenOptions.h"

#include <typeinfo>

class Animator;

/// A screen or popup, made from the template "UI/<its class>" by ManagerUI::Open.
/// OnCreate and OnEnable run inside that call, before the opener can hand over any data.
class BaseUI : public BaseBehaviour {
public:
    BaseUI();

    /// Runs the close callbacks. The screen lives on to the end of the frame.
    void CloseSelf();
    bool IsOpen() const { return m_isOpen; }

    /// These run after the screen's own Open and Close.
    void AddOnOpen(Callback<> callback) { m_onOpen.Add(std::move(callback)); }
    void RemoveOnOpen(const Callback<>& callback) { m_onOpen.Remove(callback); }
    void AddOnClose(Callback<> callback) { m_onClose.Add(std::move(callback)); }
    void RemoveOnClose(const Callback<>& callback) { m_onClose.Remove(callback); }
    /// These also drop the screen's own Open and Close.
    void RemoveAllOnOpen() { m_onOpen.RemoveAll(); }
    void RemoveAllOnClose() { m_onClose.RemoveAll(); }
    /// Removes the callbacks added by AddOnClose and returns them as one, for a screen that takes this one's place.
    Callback<> TakeOnClose();

    /// The back key passes over a screen that ignores it, to the one below.
    bool IsIgnoreEscape() const { return m_isIgnoreEscape; }
    void SetIgnoreEscape(bool ignore) { m_isIgnoreEscape = ignore; }

    bool IsInit() const { return m_typeUI; }
    DisplayLayerType GetLayer() const { return m_typeLayer; }
    bool GetUseAnimation() const { return m_isUseAnimation; }
    bool GetUseBackground() const { return m_isUseBackground; }
    Color GetColorBackground() const { return m_colorBackground; }
    /// The animator on the screen's root; null when there is none.
    Animator* GetAnimator() const;

protected:
    /// When the screen has opened: at the clip event "OnOpenAnimationEnd" of its "Open" clip, or, when it is opened
    /// without animation, inside ManagerUI::Open.
    virtual void Open() {}
    /// When the screen is closed, but not when a scene change sweeps it away. OnDisable runs in both cases.
    virtual void Close() {}
    /// When the back key reaches the screen.
    virtual void Escape() { CloseSelf(); }

private:
    friend class ManagerUI;

    void Initialize(const std::type_info& type, Node* parent, const OpenOptions& options);
    void ResetCallbacks();
    void PlayOpenState();
    void OnOpenAnimationEnd();

    Signal<> m_onOpen;
    Signal<> m_onClose;
    const std::type_info* m_typeUI = nullptr;
    DisplayLayerType m_typeLayer = DisplayLayerType::Local_Front;
    Color m_colorBackground = Color::Clear();
    bool m_isOpen = false;
    bool m_isOpening = false;
    bool m_isIgnoreEscape = false;
    bool m_isUseAnimation = false;
    bool m_isUseBackground = false;
};
