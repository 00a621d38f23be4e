#include "playtest/Clearance.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "game/Game.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/MoveCamera.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "shell/screens/ManagerUI.h"
#include "ui/common/UICompleteContents.h"
#include "ui/main/UIGame.h"
#include "ui/story/UIDialogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {

/// World units between two looks, well under the height of a button.
constexpr float SweepStep = 0.3f;
/// Less than this much overlap, in canvas units, is a shared outline rather than a cover.
constexpr float Touching = 2;
/// The share of a label's letters that a picture over them may hide, such as the tip of a leaf.
constexpr float HiddenLetters = 0.1f;

struct Sighting {
    const Node* node;
    Rect rect;
};

bool IsShown(const Node& node)
{
    constexpr float Faintest = 0.02f;
    float opacity = 1;
    for (const Node* step = &node; step; step = step->GetParent())
        opacity *= step->GetOpacity();
    const Graphic* graphic = node.GetGraphic();
    return opacity * (graphic ? graphic->GetColor().a : 1) > Faintest;
}

bool TakesTouches(const Node& node)
{
    return node.GetComponent<PressHandler>() && node.IsTouchTarget();
}

/// Something a player sees: a picture or a text, or something that takes a touch. A toast that a tap on a finished
/// content's button brings, and that is gone three seconds later, is left out.
bool IsSomething(const Node& node)
{
    for (const Node* step = &node; step; step = step->GetParent()) {
        if (step->GetComponent<UICompleteContents>())
            return false;
    }
    if (TakesTouches(node))
        return true;
    if (const auto* label = dynamic_cast<const Text*>(node.GetGraphic()))
        return !label->GetText().empty();
    if (const auto* image = dynamic_cast<const Image*>(node.GetGraphic()))
        return static_cast<bool>(image->GetSprite());
    return false;
}

bool IsLabel(const Node& node)
{
    const auto* label = dynamic_cast<const Text*>(node.GetGraphic());
    return label && !label->GetText().empty();
}

/// What the farm offers the player: what takes a touch, and what is there to be read.
bool IsFarmControlOrLabel(const Node& node)
{
    return TakesTouches(node) || IsLabel(node);
}

void Collect(const Node& node, const std::function<bool(const Node&)>& wanted, std::vector<Sighting>& found,
             const Node* skip = nullptr)
{
    if (!node.IsActiveSelf() || node.IsDoomed() || &node == skip)
        return;
    if (wanted(node) && IsShown(node)) {
        const Rect rect = ScreenRectOf(node);
        if (!rect.IsEmpty())
            found.push_back({&node, rect});
    }
    for (const auto& child : node.Children())
        Collect(*child, wanted, found, skip);
}

float LowestBottom(const std::vector<Sighting>& sightings, float otherwise)
{
    float bottom = otherwise;
    for (const Sighting& sighting : sightings)
        bottom = std::min(bottom, sighting.rect.min.y);
    return bottom;
}

float HighestTop(const std::vector<Sighting>& sightings, float otherwise)
{
    float top = otherwise;
    for (const Sighting& sighting : sightings)
        top = std::max(top, sighting.rect.max.y);
    return top;
}

/// The furthest ancestor that is also among the sightings, so that a button stands for its icon and its label.
const Node* Outermost(const Node* node, const std::vector<Sighting>& sightings)
{
    const Node* outermost = node;
    for (const Node* step = node->GetParent(); step; step = step->GetParent()) {
        if (std::ranges::any_of(sightings, [&](const Sighting& sighting) { return sighting.node == step; }))
            outermost = step;
    }
    return outermost;
}

/// How deep a node's own rectangle, or a part of it, reaches into an area, turned as it is drawn: a turned pointing
/// hand is judged by its shape, not by the box round it.
float Depth(const Node& node, const Rect& area, std::optional<Rect> part = std::nullopt)
{
    return OverlapDepth(ScreenQuadOf(node, part.value_or(node.GetRect())), area);
}

/// A node's path from below the named ancestor.
std::string Named(const Node& node, std::string_view after)
{
    const std::string path = node.GetPath();
    const size_t start = path.find(after);
    return start == std::string::npos ? path : path.substr(start + after.size());
}

/// A node's path from below the named ancestor, with "#2", "#3" after a step that has an earlier one of the same name
/// beside it, so that two workers are told apart.
std::string Told(const Node& node, std::string_view after)
{
    std::string path;
    for (const Node* step = &node; step->GetParent(); step = step->GetParent()) {
        const auto& siblings = step->GetParent()->Children();
        const auto same = std::ranges::count_if(
            siblings.begin(), std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == step; }),
            [&](const auto& child) { return child->GetName() == step->GetName(); });
        path = step->GetName() + (same > 0 ? fmt::format("#{}", same + 1) : "") + (path.empty() ? "" : "/") + path;
    }
    const size_t start = path.find(after);
    return start == std::string::npos ? path : path.substr(start + after.size());
}

/// What a picture is part of: the nearest node up from it with a behaviour of its own, such as a worker's animation.
const Node& PieceOf(const Node& picture)
{
    for (const Node* step = &picture; step; step = step->GetParent()) {
        if (std::ranges::any_of(step->Components(),
                                [](const auto& component) { return !dynamic_cast<const Graphic*>(component.get()); }))
            return *step;
    }
    return picture;
}

bool IsWithin(const Rect& inner, const Rect& outer)
{
    return inner.Intersection(outer) == inner;
}

/// Where a label's letters are drawn on the screen: the empty part of its box is not read.
Rect InkOf(const Node& label)
{
    const Quad corners = ScreenQuadOf(label, dynamic_cast<const Text&>(*label.GetGraphic()).InkRect());
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

bool Crosses(const Rect& one, const Rect& other)
{
    const Rect overlap = one.Intersection(other);
    return overlap.Width() > Touching && overlap.Height() > Touching;
}

std::string Quoted(const Node& label)
{
    return fmt::format("\"{}\"", Sight::Read(dynamic_cast<const Text&>(*label.GetGraphic())));
}

/// Two labels on the farm whose letters cross, such as a rising amount over a pen's sign or two workers' loads.
void FindCrossedFarmLabels(const std::vector<Sighting>& farm, const Rect& view, float height,
                           std::set<std::string>& seen, std::vector<std::string>& faults)
{
    std::vector<const Node*> labels;
    for (const Sighting& item : farm) {
        if (item.node->GetLayer() == Layer::Farm && IsLabel(*item.node) && IsWithin(item.rect, view))
            labels.push_back(item.node);
    }
    for (size_t one = 0; one < labels.size(); ++one) {
        for (size_t other = one + 1; other < labels.size(); ++other) {
            if (!Crosses(InkOf(*labels[one]), InkOf(*labels[other])))
                continue;
            std::string fault =
                fmt::format("{} at {} crosses {} at {}", Quoted(*labels[one]), Named(*labels[one], "Game/"),
                            Quoted(*labels[other]), Named(*labels[other], "Game/"));
            if (seen.insert(fault).second)
                faults.push_back(fmt::format("{}, {:.1f} below the top", std::move(fault), 0.0f - height));
        }
    }
}

/// How far a pixel's colour must move, in any channel out of 255, to count as hidden.
constexpr int HiddenPixel = 64;

/// The share of the pixels over a label's letters that a picture changes: with it drawn and without. A faint glow, or
/// the clear margin of a picture's box, leaves them nearly as they were.
float ChangedShare(Graphic& picture, const Bitmap& with, const Rect& ink)
{
    Display& display = Engine::Get().GetDisplay();
    const Color color = picture.GetColor();
    picture.SetAlpha(0);
    display.Render(Engine::Get().Root());
    const Bitmap without = display.ReadPixels();
    picture.SetColor(color);

    const Vec2 canvas = display.CanvasSize();
    const Vec2 window{static_cast<float>(with.GetWidth()), static_cast<float>(with.GetHeight())};
    const float scale = std::min(window.x / canvas.x, window.y / canvas.y);
    const Vec2 margin = (window - canvas * scale) * 0.5f;
    const int left = std::max(0, static_cast<int>(margin.x + ink.min.x * scale));
    const int right = std::min(with.GetWidth(), static_cast<int>(margin.x + ink.max.x * scale));
    const int top = std::max(0, static_cast<int>(margin.y + (canvas.y - ink.max.y) * scale));
    const int bottom = std::min(with.GetHeight(), static_cast<int>(margin.y + (canvas.y - ink.min.y) * scale));
    int changed = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint32_t one = with.GetPixel(x, y), other = without.GetPixel(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(static_cast<int>((one >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF)) >
                    HiddenPixel) {
                    ++changed;
                    break;
                }
            }
        }
    }
    const int area = (right - left) * (bottom - top);
    return area > 0 ? static_cast<float>(changed) / static_cast<float>(area) : 0;
}

/// The farm's labels wholly within an area whose letters a picture painted after them hides in part, such as a worker's
/// head over the load of the one ahead of him, each as "\"0\" at A lies under B". The pictures within a label's own
/// pill or button go with it. What the boxes suggest is drawn, with the picture and without, before it counts.
std::vector<std::string> FindLabelsUnderPictures(const Rect& area)
{
    std::vector<std::string> faults;
    std::optional<Bitmap> drawn;
    const std::vector<Graphic*> painted = Engine::Get().GetDisplay().PaintOrder(Engine::Get().Root());
    for (size_t index = 0; index < painted.size(); ++index) {
        const Node& label = *painted[index]->GetNode();
        if (label.GetLayer() != Layer::Farm || !IsLabel(label) || !IsShown(label) ||
            !IsWithin(ScreenRectOf(label), area))
            continue;
        const Rect ink = InkOf(label);
        const Node* own = label.GetParent() ? label.GetParent() : &label;
        for (size_t later = index + 1; later < painted.size(); ++later) {
            auto* picture = dynamic_cast<Image*>(painted[later]);
            const Node& node = *painted[later]->GetNode();
            if (!picture || !picture->GetSprite() || node.GetLayer() != Layer::Farm || node.IsWithin(own) ||
                !IsShown(node))
                continue;
            const Rect hidden = ScreenRectOf(node).Intersection(ink);
            if (hidden.IsEmpty() || Depth(node, ink) <= Touching ||
                hidden.Width() * hidden.Height() < HiddenLetters * ink.Width() * ink.Height())
                continue;
            std::string fault = fmt::format("{} at {} lies under {}", Quoted(label), Told(label, "Game/"),
                                            Told(PieceOf(node), "Game/"));
            if (std::ranges::find(faults, fault) != faults.end())
                continue;
            if (!drawn) {
                Engine::Get().GetDisplay().Render(Engine::Get().Root());
                drawn = Engine::Get().GetDisplay().ReadPixels();
            }
            if (ChangedShare(*picture, *drawn, ink) >= HiddenLetters)
                faults.push_back(std::move(fault));
        }
    }
    return faults;
}

/// Where a sighting is read or touched: a label's letters, a control's touch area.
std::optional<Rect> ReadArea(const Sighting& sighting)
{
    if (IsLabel(*sighting.node))
        return InkOf(*sighting.node);
    if (TakesTouches(*sighting.node))
        return sighting.rect;
    return std::nullopt;
}

/// One piece of the main screen on what another piece gives to read or touch: a button on a notice's text, say. A
/// piece is a sighting with all that is drawn within it, such as a button with its icon and badge.
void FindStackedInterface(const std::vector<Sighting>& interface, std::set<std::string>& seen,
                          std::vector<std::string>& faults)
{
    std::set<std::pair<const Node*, const Node*>> stacked;
    for (const Sighting& sighting : interface) {
        const std::optional<Rect> area = ReadArea(sighting);
        if (!area)
            continue;
        const Node* piece = Outermost(sighting.node, interface);
        for (const Sighting& other : interface) {
            const Node* otherPiece = Outermost(other.node, interface);
            const std::optional<Rect> otherArea = ReadArea(other);
            if (otherPiece != piece && otherArea && Crosses(*area, *otherArea))
                stacked.emplace(std::min(piece, otherPiece), std::max(piece, otherPiece));
        }
    }
    for (const auto& [piece, otherPiece] : stacked) {
        std::string fault =
            fmt::format("{} and {} lie on each other", Named(*piece, "UIGame/"), Named(*otherPiece, "UIGame/"));
        if (seen.insert(fault).second)
            faults.push_back(std::move(fault));
    }
}

void LookAtFarm(UIGame& screen, float height, std::set<std::string>& seen, std::vector<std::string>& faults)
{
    // The sweep steps without drawing, and looks at the farm also where a screen hides it: every pose held back while
    // out of sight is shown, as drawing would show it once in sight.
    Engine::Get().GetWorld().CatchUpAnimators(true);
    const Vec2 canvas = Engine::Get().GetDisplay().CanvasSize();
    Node& root = *screen.GetNode();
    // The emergency's goal hangs from the top strip and a help notice stands on the tab bar, each across the middle:
    // the farm's view ends at them, as it does at the strip and the bar.
    const std::vector<const Node*> top{root.Find("m_panelTop"), root.Find("m_objEventEmergency")};
    const std::vector<const Node*> bottom{root.Find("Tabs"), root.Find("m_transformNoticeParent")};

    std::vector<Sighting> header, footer, interface, farm;
    for (const Node* node : top)
        Collect(*node, IsSomething, header);
    for (const Node* node : bottom)
        Collect(*node, IsSomething, footer);
    Collect(root, IsSomething, interface);
    FindStackedInterface(interface, seen, faults);
    std::erase_if(interface, [&](const Sighting& sighting) {
        return std::ranges::any_of(top, [&](const Node* node) { return sighting.node->IsWithin(node); }) ||
               std::ranges::any_of(bottom, [&](const Node* node) { return sighting.node->IsWithin(node); });
    });
    const Rect view{{0, HighestTop(footer, 0)}, {canvas.x, LowestBottom(header, canvas.y)}};

    Collect(Engine::Get().Root(), IsFarmControlOrLabel, farm);
    FindCrossedFarmLabels(farm, view, height, seen, faults);
    for (std::string& fault : FindLabelsUnderPictures(view)) {
        if (seen.insert(fault).second)
            faults.push_back(fmt::format("{}, {:.1f} below the top", std::move(fault), 0.0f - height));
    }
    std::vector<std::pair<const Node*, const Node*>> covers;
    for (const Sighting& item : farm) {
        if (item.node->GetLayer() != Layer::Farm || !IsWithin(item.rect, view))
            continue;
        for (const Sighting& cover : interface) {
            if (Crosses(cover.rect, item.rect))
                covers.emplace_back(cover.node, item.node);
        }
    }
    // A button and its badge over a control and its label are one fault, named by the outermost of each.
    const auto isInner = [&](const std::pair<const Node*, const Node*>& pair) {
        return std::ranges::any_of(covers, [&](const auto& other) {
            return other != pair && pair.first->IsWithin(other.first) && pair.second->IsWithin(other.second);
        });
    };
    for (const auto& pair : covers) {
        if (isInner(pair))
            continue;
        std::string fault = fmt::format("{} covers {}", Named(*Outermost(pair.first, interface), "UIGame/"),
                                        Named(*Outermost(pair.second, farm), "Game/"));
        if (seen.insert(fault).second)
            faults.push_back(fmt::format("{}, {:.1f} below the top", std::move(fault), 0.0f - height));
    }
}

} // namespace

std::vector<std::string> Clearance::SweepFarm(Driver& driver)
{
    const std::vector<std::string> screens = Sight::Screens();
    UIGame* screen = GetUI<UIGame>();
    if (!screen || screens.empty() || screens.back() != "UIGame")
        return {};

    MoveCamera& camera = *Game::Root().GetMoveCamera();
    const Vec2 start = camera.GetNode()->GetPosition();
    const float limit = camera.GetLimitPosition().y;
    std::set<std::string> seen;
    std::vector<std::string> faults;
    // Where the scene left the camera, what moves (amounts, workers, a visitor running in) is where the picture shows
    // it.
    LookAtFarm(*screen, start.y, seen, faults);
    for (float height = 0;; height = std::max(limit, height - SweepStep)) {
        camera.SetWorldPosition(Vec3{0, height, 0});
        driver.Step();
        LookAtFarm(*screen, height, seen, faults);
        if (height <= limit)
            break;
    }
    camera.SetWorldPosition(Vec3{start, 0});
    driver.Step();
    return faults;
}

std::vector<std::string> Clearance::FindHiddenFarmLabels()
{
    const Vec2 canvas = Engine::Get().GetDisplay().CanvasSize();
    return FindLabelsUnderPictures({{0, 0}, canvas});
}

std::vector<std::string> Clearance::FindCoveredTarget()
{
    const UIDialogue* stage = GetUI<UIDialogue>();
    const Node* target = stage ? stage->GetMovedObject() : nullptr;
    if (!target || !target->IsActiveInHierarchy())
        return {};
    const Rect aim = ScreenRectOf(*target);
    std::vector<std::string> faults;
    const auto report = [&](std::string_view cover, const Node& covered) {
        faults.push_back(fmt::format("{} lies on {}, and the hand points at {}", cover, Named(covered, "Game/"),
                                     Named(*target, "Game/")));
    };
    if (const Node* bubble = stage->GetSpeechBubble(); bubble && IsShown(*bubble) && Depth(*bubble, aim) > Touching)
        report("the speaker's bubble", *target);
    if (!stage->IsPointing())
        return faults;
    const UIDialogue::HandShape hand = stage->GetHandShape();
    if (OverlapDepth(hand.finger, aim) > Touching || OverlapDepth(hand.palm, aim) > Touching)
        report("the hand", *target);
    // Nor may it hide something else: it lies on no other label, such as another button's price.
    std::vector<Sighting> labels;
    Collect(Engine::Get().Root(), IsLabel, labels);
    for (const Sighting& label : labels) {
        const bool isOwn = label.node->IsWithin(stage->GetNode()) || label.node->IsWithin(target);
        if (!isOwn &&
            (OverlapDepth(hand.finger, label.rect) > Touching || OverlapDepth(hand.palm, label.rect) > Touching))
            report("the hand", *label.node);
    }
    return faults;
}
