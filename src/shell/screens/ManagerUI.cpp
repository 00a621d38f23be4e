/*
 * Every open screen stands in the list of its layer, and all but the Local_Effect overlays also in
 * m_listDisplayOrder, which the back key and the dimmer follow across layers. Open loads or reuses
 * a screen and Show lists it. TakeDown unlists it again, after which Close runs its callbacks and
 * CloseImmediately drops them, and both destroy the node. A single dimmer image is moved about to
 * lie behind the newest listed screen that wants one.
 */
#include "shell/screens/ManagerUI.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/widgets/ScreenCanvas.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/widgets/EventSystemDragModifier.h"

#include <algorithm>

namespace {

Node* CreateStretched(std::string name, Node* parent)
{
    Node* node = Node::CreateRect(std::move(name), parent);
    node->StretchOverParent();
    return node;
}

Image* CreateCover(std::string name, Node* parent)
{
    auto* image = CreateStretched(std::move(name), parent)->AddComponent<Image>();
    image->SetColor(Color::Clear());
    return image;
}

Color OrBlack(Color color)
{
    return color == Color::Clear() ? Color::Black() : color;
}

/// A copy that stays valid while callbacks open and close screens.
std::vector<BaseUI*> NewestFirst(const std::vector<Ref<BaseUI>>& screens)
{
    // An entry can be null when its screen is gone without having been closed here, so nulls are
    // dropped.
    std::vector<BaseUI*> live(screens.rbegin(), screens.rend());
    std::erase(live, nullptr);
    return live;
}

} // namespace

void ManagerUI::Initialize()
{
    if (m_isInit) {
        Log::Debug("is Init = {0}", m_isInit);
        return;
    }
    BaseManager::Initialize();

    // The engine's interface camera draws the canvas, so there is no camera to set up here.
    m_canvas = Node::CreateRect("UI Canvas", GetNode());
    m_canvas->AddComponent<ScreenCanvas>();
    m_canvas->AddComponent<EventSystemDragModifier>();
    Log::Debug("InitCanvas");
    Log::Debug("InitData");
    m_imageBackground = CreateCover("Image_Background", m_canvas);
    m_imageBackground->SetActive(false);
    // The layers are created in the order of the enum and indexed by its values, so a later value
    // lies further in front.
    for (const DisplayLayerType layer : EnumValues<DisplayLayerType>())
        m_layers[static_cast<int>(layer)].parent = CreateStretched(EnumName(layer), m_canvas);
    m_imageFadeEffect = CreateCover("Image_FadeEffect", GetLayerParent(DisplayLayerType::Top));
    Log::Debug("InitBackground");
}

void ManagerUI::OnUpdate()
{
    // While the cancel key is switched off the press is not handled at all, and OnBackKeyUnhandled
    // stays quiet too.
    if (m_isUseCancelKey && Input::Get().WasBackPressed() && !CloseLastUI())
        OnBackKeyUnhandled.Send();
}

BaseUI* ManagerUI::Open(const std::type_info& type, const OpenOptions& options)
{
    Node* parent = GetLayerParent(options.layer);
    // The search covers all layers, so a Single popup that is open elsewhere is moved to the
    // requested layer instead of being loaded twice.
    const std::vector<BaseUI*> open = FindAll(type, std::nullopt);
    BaseUI* screen = options.popupType == PopupType::Single && !open.empty() ? open.front() : nullptr;
    // Unlist finds the list through the screen's present layer, so it has to run before Initialize
    // stores the new one.
    if (screen)
        Unlist(*screen);
    else
        screen = ResourceLoader::LoadUITemplate(type, options.name, options.path, parent);
    if (!screen)
        return nullptr;

    // A reused screen that stays on its layer keeps its added callbacks and the settings of its
    // earlier opening. One that changes layer is set up anew and loses those callbacks.
    if (!screen->IsInit() || screen->GetLayer() != options.layer)
        screen->Initialize(type, parent, options);
    Show(*screen, options);
    return screen;
}

void ManagerUI::Show(BaseUI& screen, const OpenOptions& options)
{
    // An overlay enters only its layer's list: the back key and the dimmer pass over it, and no
    // open state is played.
    const bool isOverlay = options.layer == DisplayLayerType::Local_Effect;
    screen.m_isOpen = true;
    ScreensOf(options.layer).emplace_back(&screen);
    if (!isOverlay)
        m_listDisplayOrder.emplace_back(&screen);
    // Has to come before the dimmer is placed, since SetBackgroundMoveToUI copies the screen's
    // sibling index.
    screen.GetNode()->SetAsLastSibling();
    // Shown once its pictures are ready, so that opening it never stalls a frame.
    Display* display = Engine::Exists() ? &Engine::Get().GetDisplay() : nullptr;
    if (display)
        display->HoldUntilReady(*screen.GetNode());

    if (options.useBackground) {
        // Read first, because the next call switches the dimmer on.
        const bool wasDimming = m_imageBackground->GetNode()->IsActiveSelf();
        SetBackgroundMoveToUI();
        // A dimmer that comes with the screen waits with it, so that it never darkens the farm before the screen
        // shows. One that was up already stays up, since holding it would lighten what it dims meanwhile.
        if (display && !wasDimming)
            display->HoldUntilReady(*m_imageBackground->GetNode());
    }
    if (!isOverlay)
        screen.PlayOpenState();
    // Without animation the screen's own Open has already run by now; with it, listeners hear of
    // the screen before its clip ends.
    m_eventUIState.Send(&screen, EventUIStateType::Open);
}

std::vector<BaseUI*> ManagerUI::GetOpenScreens() const
{
    std::vector<BaseUI*> screens;
    for (const DisplayLayer& layer : m_layers)
        screens.insert(screens.end(), layer.screens.begin(), layer.screens.end());
    std::erase(screens, nullptr);
    return screens;
}

std::vector<BaseUI*> ManagerUI::FindAll(const std::type_info& type, std::optional<DisplayLayerType> layer) const
{
    std::vector<BaseUI*> screens = GetOpenScreens();
    std::erase_if(screens, [&](const BaseUI* screen) {
        // The class recorded at Initialize must match exactly, so searching for a base class does
        // not find a screen of a derived one. Results keep the order of GetOpenScreens: lowest
        // layer first, oldest first within it.
        return *screen->m_typeUI != type || (layer && screen->GetLayer() != *layer);
    });
    return screens;
}

int ManagerUI::GetCountShowUI() const
{
    return static_cast<int>(std::ranges::count_if(GetOpenScreens(), [](const BaseUI* screen) {
        return screen->GetLayer() != DisplayLayerType::Local_Game &&
               screen->GetLayer() != DisplayLayerType::Local_Effect;
    }));
}

bool ManagerUI::Close(BaseUI* ui)
{
    // Unlisting comes before the callbacks, so a callback that closes the same screen again is
    // turned away, and one that opens another finds the lists up to date. The node is destroyed
    // last, so callbacks and listeners can still read the screen.
    if (!TakeDown(ui))
        return false;
    ui->m_onClose.Send();
    m_eventUIState.Send(ui, EventUIStateType::Close);
    ui->DestroyNode();
    return true;
}

bool ManagerUI::CloseOne(const std::type_info& type, std::optional<DisplayLayerType> layer)
{
    // Say a lower layer holds A and the front one B, then C, all of one class. Without a layer,
    // back() is C, whose layer is searched again, and its front(), B, is closed. With the front
    // layer given, C is closed.
    const std::vector<BaseUI*> screens = FindAll(type, layer);
    if (screens.empty())
        return false;
    // Within a given layer the newest goes; otherwise the oldest of the frontmost layer.
    return Close(layer ? screens.back() : FindAll(type, screens.back()->GetLayer()).front());
}

void ManagerUI::CloseAll()
{
    for (const DisplayLayer& layer : m_layers) {
        // The copy may still hold a screen that an earlier callback closed; TakeDown refuses it,
        // as it is no longer open. A screen that a callback opens on a layer still to come is
        // closed as well.
        for (BaseUI* screen : NewestFirst(layer.screens))
            Close(screen);
    }
}

bool ManagerUI::CloseImmediately(BaseUI* ui)
{
    if (!TakeDown(ui))
        return false;
    ui->RemoveAllOnOpen();
    ui->RemoveAllOnClose();
    // It stops now, not at the end of the frame: by then the systems that it shows may have been released.
    ui->SetActive(false);
    ui->DestroyNode();
    return true;
}

void ManagerUI::CloseAll(DisplayLayerType layer)
{
    // This drops listeners for all layers, not just this one. A scene change comes through here,
    // so whoever wants to hear of screens afterwards must add its listener again.
    RemoveAllEventUIState();
    for (BaseUI* screen : NewestFirst(ScreensOf(layer)))
        CloseImmediately(screen);
}

bool ManagerUI::CloseLastUI(bool isForceClose)
{
    for (BaseUI* screen : NewestFirst(m_listDisplayOrder)) {
        if (isForceClose || !screen->IsIgnoreEscape()) {
            // The key counts as taken whatever Escape does, so an override may keep its screen
            // open and the screens below still get nothing.
            screen->Escape();
            return true;
        }
    }
    return false;
}

void ManagerUI::CloseLastUI(DisplayLayerType layer)
{
    if (const std::vector<BaseUI*> screens = NewestFirst(ScreensOf(layer)); !screens.empty())
        Close(screens.front());
}

bool ManagerUI::TakeDown(BaseUI* ui)
{
    if (!ui) {
        Log::Debug("<color=yellow>[ManagerUI] UI is Null!</color>");
        return false;
    }
    if (!ui->IsOpen()) {
        Log::Debug("<color=yellow>[ManagerUI] Can't found UI in list / {0}</color>", ui->GetNode()->GetName());
        return false;
    }
    // The screen must be out of the list before the dimmer is placed anew, or the dimmer would
    // settle behind the screen that is closing.
    Unlist(*ui);
    if (ui->GetUseBackground())
        SetBackgroundMoveToUI();
    return true;
}

void ManagerUI::Unlist(BaseUI& screen)
{
    const auto isUnwanted = [&screen](const Ref<BaseUI>& entry) { return !entry || entry == &screen; };
    std::erase_if(ScreensOf(screen.GetLayer()), isUnwanted);
    std::erase_if(m_listDisplayOrder, isUnwanted);
    // Besides barring a second close, this keeps the end of a running open clip from sending the
    // open callbacks.
    screen.m_isOpen = false;
}

void ManagerUI::SetBackground(DisplayLayerType layer, Color color, float alpha)
{
    Node* dimmer = m_imageBackground->GetNode();
    dimmer->SetParent(GetLayerParent(layer));
    dimmer->SetAsLastSibling();
    // With screens S1 and S2 the dimmer is last at index 2 and moves to 1, between them. Alone on
    // the layer it is at 0, and max keeps the index from becoming -1.
    dimmer->SetSiblingIndex(std::max(dimmer->GetSiblingIndex() - 1, 0));
    SetBackgroundColor(color, alpha);
}

void ManagerUI::SetBackgroundColor(Color color, float alpha)
{
    ShowBackground(OrBlack(color).WithAlpha(alpha));
}

void ManagerUI::SetBackgroundMoveToUI()
{
    Node* dimmer = m_imageBackground->GetNode();
    const std::vector<BaseUI*> screens = NewestFirst(m_listDisplayOrder);
    const auto dimmed = std::ranges::find_if(screens, &BaseUI::GetUseBackground);
    if (dimmed == screens.end()) {
        dimmer->SetActive(false);
        dimmer->SetParent(m_canvas);
        dimmer->SetAsFirstSibling();
        return;
    }
    const Node* screen = (*dimmed)->GetNode();
    dimmer->SetParent(screen->GetParent());
    // Moved to the end first, so that it does not count in the screen's index. With S1, S2, S3 and
    // S2 to be dimmed, the index is 1, and the dimmer put there pushes S2 to 2, right in front of
    // it.
    dimmer->SetAsLastSibling();
    dimmer->SetSiblingIndex(screen->GetSiblingIndex());
    ShowBackground((*dimmed)->GetColorBackground());
}

void ManagerUI::ShowBackground(Color color)
{
    m_imageBackground->SetColor(color);
    // A fully transparent dimmer is still shown but lets touches through to what lies behind it.
    m_imageBackground->GetNode()->SetTouchTarget(color.a > 0);
    m_imageBackground->SetActive(true);
}

void ManagerUI::EffectFadeScreen(FadeType fadeType, float duration, Color color, Callback<> callback)
{
    const bool isFadeOut = fadeType == FadeType::Fade_Out;
    m_imageFadeEffect->SetColor(OrBlack(color));
    // Switched as the fade starts, so touches are blocked before the picture is black and let
    // through again while it is still clearing.
    m_imageFadeEffect->GetNode()->SetTouchTarget(isFadeOut);
    Tween::Opacity(m_imageFadeEffect->GetNode(), isFadeOut ? 1 : 0, duration).SetEase(Ease::Linear).SetUnscaled();
    // Counts the same real time as the unscaled tween, so the callback comes at about the end of
    // the fade even while game time stands still.
    StartRoutine(WaitForDelay(duration, std::move(callback)));
}

Routine ManagerUI::WaitForDelay(float delay, Callback<> callback)
{
    co_await RealSeconds(delay);
    callback();
}

View ManagerUI::GetCameraUI() const
{
    return View::Of(Layer::Interface);
}
