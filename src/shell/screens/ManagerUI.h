#pragma once

#include "core/BaseManager.h"
#include "shell/Managers.h"
#include "shell/screens/BaseUI.h"

#include <array>
#include <optional>
#include <typeinfo>
#include <vector>

class Image;
struct View;

/// Opens and closes the screens on their six layers, and keeps the dimmer, the fade and the back key.
class ManagerUI : public BaseManager<ManagerUI> {
public:
    enum class EventUIStateType { Open, Close };
    enum class FadeType { Fade_Out, Fade_In };
    using StateListener = Callback<BaseUI*, EventUIStateType>;
    static constexpr float FadeSeconds = 0.25f;

    /// Sent when the back key finds no screen to take it.
    Signal<> OnBackKeyUnhandled;

    void Initialize() override;

    /// Null, with an error logged, when the screen has no template.
    template <std::derived_from<BaseUI> T>
    T* Open(const OpenOptions& options = {})
    {
        return dynamic_cast<T*>(Open(typeid(T), options));
    }

    /// The oldest open screen of a class, on the lowest layer that has one or on the given layer; else null.
    template <class T>
    T* Get(std::optional<DisplayLayerType> layer = {}) const
    {
        const std::vector<BaseUI*> screens = FindAll(typeid(T), layer);
        return screens.empty() ? nullptr : static_cast<T*>(screens.front());
    }
    template <class T>
    bool Contents(std::optional<DisplayLayerType> layer = {}) const
    {
        return Get<T>(layer) != nullptr;
    }
    /// From back to front.
    std::vector<BaseUI*> GetOpenScreens() const;
    /// Leaves out the overlays on Local_Game and Local_Effect.
    int GetCountShowUI() const;

    /// Runs the screen's close callbacks. False when it is not open.
    bool Close(BaseUI* ui);
    template <class T>
    bool Close(std::optional<DisplayLayerType> layer = {})
    {
        return CloseOne(typeid(T), layer);
    }
    template <class T>
    void CloseAll()
    {
        for (BaseUI* screen : FindAll(typeid(T), std::nullopt))
            Close(screen);
    }
    void CloseAll();
    /// Removes a screen without its close callbacks, and tells no listener.
    bool CloseImmediately(BaseUI* ui);
    /// Removes the layer's screens in that way, and drops every screen-state listener.
    void CloseAll(DisplayLayerType layer);
    /// Gives the back key to the newest screen that takes it, or, when forced, to the newest of all.
    bool CloseLastUI(bool isForceClose = false);
    void CloseLastUI(DisplayLayerType layer);

    bool IsUseCancelKey() const { return m_isUseCancelKey; }
    void SetUseCancelKey(bool use) { m_isUseCancelKey = use; }

    void AddEventUIState(StateListener listener) { m_eventUIState.Add(std::move(listener)); }
    void RemoveEventUIState(const StateListener& listener) { m_eventUIState.Remove(listener); }
    void RemoveAllEventUIState() { m_eventUIState.RemoveAll(); }

    /// Shows the dimmer behind the front node of a layer. Clear stands for black.
    void SetBackground(DisplayLayerType layer, Color color = Color::Clear(), float alpha = OpenOptions::DefaultAlpha);
    void SetBackgroundColor(Color color = Color::Clear(), float alpha = OpenOptions::DefaultAlpha);
    /// Puts the dimmer behind the newest screen that uses one, or hides it.
    void SetBackgroundMoveToUI();
    const Image* GetBackground() const { return m_imageBackground; }

    /// In real time. Touches are blocked from a fade-out until the next fade-in. Clear stands for black.
    void EffectFadeScreen(FadeType fadeType, float duration = FadeSeconds, Color color = Color::Clear(),
                          Callback<> callback = {});

    Node* GetLayerParent(DisplayLayerType layer) const { return m_layers[static_cast<int>(layer)].parent; }
    Node* GetUICanvas() const { return m_canvas; }
    View GetCameraUI() const;

private:
    static constexpr int LayerCount = static_cast<int>(DisplayLayerType::Top) + 1;
    using Screens = std::vector<Ref<BaseUI>>;
    struct DisplayLayer {
        Ref<Node> parent;
        /// Oldest first.
        Screens screens;
    };

    void OnUpdate() override;
    BaseUI* Open(const std::type_info& type, const OpenOptions& options);
    void Show(BaseUI& screen, const OpenOptions& options);
    bool CloseOne(const std::type_info& type, std::optional<DisplayLayerType> layer);
    bool TakeDown(BaseUI* ui);
    void Unlist(BaseUI& screen);
    std::vector<BaseUI*> FindAll(const std::type_info& type, std::optional<DisplayLayerType> layer) const;
    Screens& ScreensOf(DisplayLayerType layer) { return m_layers[static_cast<int>(layer)].screens; }
    void ShowBackground(Color color);
    Routine WaitForDelay(float delay, Callback<> callback);

    std::array<DisplayLayer, LayerCount> m_layers;
    /// The screens that the back key can reach, newest last.
    Screens m_listDisplayOrder;
    Ref<Node> m_canvas;
    Ref<Image> m_imageBackground;
    Ref<Image> m_imageFadeEffect;
    Signal<BaseUI*, EventUIStateType> m_eventUIState;
    bool m_isUseCancelKey = false;
};

/// `OpenUI<UISetting>()`, `OpenUI<UIShop>({.useAnimation = false, .alpha = 0.9f})`.
template <class T>
T* OpenUI(const OpenOptions& options = {})
{
    ManagerUI* manager = Managers::UI();
    return manager ? manager->Open<T>(options) : nullptr;
}

/// The open screen of a class; null when there is none.
template <class T>
T* GetUI()
{
    ManagerUI* manager = Managers::UI();
    return manager ? manager->Get<T>() : nullptr;
}

template <class T>
bool CloseUI()
{
    ManagerUI* manager = Managers::UI();
    return manager && manager->Close<T>();
}
