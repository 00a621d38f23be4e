#include "playtest/Clearance.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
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
                faults.push_back(fmt::format("{}, {:.1f} below the top", std::move(fault), -height));
        }
    }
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
            faults.push_back(fmt::format("{}, {:.1f} below the top", std::move(fault), -height));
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
