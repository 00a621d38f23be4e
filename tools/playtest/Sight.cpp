/*
 * Answers what a player could see, read and touch at this moment, straight from the node tree and
 * the managers. ActiveNodes lists the live nodes in tree order; Labels keeps those with text that
 * is drawn, and Buttons those that a touch would reach. The two aiming functions gather candidates
 * by path or by text and leave it to AimAtOneOf and AimAt to find a point where the touch arrives.
 * When there is none, whyNot says what stood in the way. Nothing is cached, so results hold only
 * until the tree changes.
 */
#include "playtest/Sight.h"

#include "engine/base/DateTime.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>

namespace {

constexpr size_t NoPosition = std::string_view::npos;

void CollectActive(Node& node, std::vector<Node*>& nodes)
{
    // An inactive or doomed node takes its whole subtree out. Parents come before their children,
    // and the numbering of equal names rests on this order.
    if (!node.IsActiveSelf() || node.IsDoomed())
        return;
    nodes.push_back(&node);
    for (const auto& child : node.Children())
        CollectActive(*child, nodes);
}

std::vector<Node*> ActiveNodes()
{
    std::vector<Node*> nodes;
    CollectActive(Engine::Get().Root(), nodes);
    return nodes;
}

Rect Screen()
{
    return {Vec2{0}, Engine::Get().GetDisplay().CanvasSize()};
}

bool IsDrawn(const Text& label)
{
    constexpr float Faintest = 0.02f;
    // What remains visible is the label's rectangle cut by the screen and by the clipping nodes
    // from its own node upwards. Opacities multiply on the way: 0.5 on the label, its node and its
    // parent leave 0.125.
    Rect shown = ScreenRectOf(*label.GetNode()).Intersection(Screen());
    float opacity = label.GetColor().a;
    for (const Node* node = label.GetNode(); node; node = node->GetParent()) {
        opacity *= node->GetOpacity();
        if (node->IsClipping())
            shown = shown.Intersection(ScreenRectOf(*node));
    }
    return label.IsEnabled() && opacity > Faintest && !shown.IsEmpty();
}

bool TakesPresses(const Node* node)
{
    return node->GetComponent<PressHandler>();
}

std::optional<Vec2> AimAt(const Node& node, std::string& whyNot)
{
    const Vec2 point = ScreenRectOf(node).Center();
    if (!Screen().Contains(point)) {
        whyNot = node.GetPath() + " is off the screen";
        return std::nullopt;
    }
    const Node* receiver = Input::PressReceiverAt(point);
    // A node that takes presses must receive the touch itself. For another node, such as a
    // caption, it is enough that the receiver lies inside it or around it, as a button lies around
    // its caption.
    if (receiver && (TakesPresses(&node) ? receiver == &node : receiver->IsWithin(&node) || node.IsWithin(receiver)))
        return point;
    const Node* target = Input::TargetAt(point);
    whyNot = fmt::format("a touch on {} would go to {}", node.GetPath(), target ? target->GetPath() : "nothing");
    return std::nullopt;
}

/// Counts only the candidates that are within reach.
std::optional<Vec2> AimAtOneOf(const std::vector<Node*>& candidates, int position, std::string& whyNot)
{
    for (const Node* node : candidates) {
        const std::optional<Vec2> point = AimAt(*node, whyNot);
        // The position goes down only for a candidate within reach, so position 1 skips a covered
        // node and returns the second reachable one.
        if (point && position-- == 0)
            return point;
    }
    return std::nullopt;
}

bool MatchesPath(const Node& node, std::string_view path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is compared as
    // the name.
    const size_t slash = path.rfind('/');
    if (node.GetName() != path.substr(slash + 1))
        return false;
    if (slash == NoPosition)
        return true;
    // The ancestor need not be the direct parent: "UIShop/m_btnClose" matches at any depth below
    // UIShop. The search goes on upwards when an ancestor has the right name but the rest of the
    // path does not fit above it.
    for (const Node* ancestor = node.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (MatchesPath(*ancestor, path.substr(0, slash)))
            return true;
    }
    return false;
}

bool Holds(const Text* label, std::string_view text)
{
    return Sight::Read(*label).find(text) != NoPosition;
}

} // namespace

std::vector<std::string> Sight::Screens()
{
    std::vector<std::string> names;
    if (const ManagerUI* manager = Managers::UI()) {
        for (const BaseUI* screen : manager->GetOpenScreens())
            names.push_back(screen->GetNode()->GetName());
    }
    return names;
}

std::string Sight::DescribeScreens()
{
    const std::vector<std::string> names = Screens();
    return names.empty() ? "no screen" : fmt::to_string(fmt::join(names, ", "));
}

bool Sight::IsOpen(std::string_view screen)
{
    return std::ranges::count(Screens(), screen) > 0;
}

bool Sight::IsSettledIn(SceneType scene)
{
    const ManagerScene* scenes = Managers::Scene();
    return scenes && scenes->GetSceneCurrent() == scene && !scenes->IsLoading();
}

std::optional<std::string> Sight::Reading(std::string_view name)
{
    const ManagerSound* sound = Managers::Sound();
    const ManagerUI* ui = Managers::UI();
    const auto onOrMuted = [](bool isMuted) { return std::string(isMuted ? "muted" : "on"); };
    if (name == "speed")
        return fmt::format("{}", Time::Scale());
    if (name == "time")
        return DateTime::Now().ToString();
    if (name == "music" && sound)
        return onOrMuted(sound->GetMuteBGM());
    if (name == "effects" && sound)
        return onOrMuted(sound->GetMuteSFX());
    if (name == "dimmer" && ui) {
        const Node* dimmer = ui->GetBackground()->GetNode();
        // The sibling right after the dimmer is the one it lies directly behind. An inactive
        // dimmer, or one with nothing after it, reads "none".
        const Node* front =
            dimmer->IsActiveSelf() ? dimmer->GetParent()->GetChild(dimmer->GetSiblingIndex() + 1) : nullptr;
        return front ? front->GetName() : "none";
    }
    // Sound and dimmer readings also end here while their manager does not exist.
    return std::nullopt;
}

std::string Sight::Read(const Text& label)
{
    // Written as alternatives and not as a bracket set: the regex works on bytes, and a set would
    // match single bytes of these multi-byte marks and damage other characters.
    static const std::regex invisible("\u2060|\u2068|\u2069");
    static const std::regex noBreakSpace("\u00A0");
    return std::regex_replace(std::regex_replace(label.GetPlainText(), invisible, ""), noBreakSpace, " ");
}

std::vector<Text*> Sight::Labels()
{
    std::vector<Text*> labels;
    for (const Node* node : ActiveNodes()) {
        auto* label = dynamic_cast<Text*>(node->GetGraphic());
        if (label && !label->GetText().empty() && IsDrawn(*label))
            labels.push_back(label);
    }
    return labels;
}

bool Sight::Shows(std::string_view text)
{
    return std::ranges::any_of(Labels(), [text](const Text* label) { return Holds(label, text); });
}

std::vector<Sight::Tappable> Sight::Buttons()
{
    std::vector<Tappable> buttons;
    std::map<std::string, int> counts;
    std::string whyNot;
    for (Node* node : ActiveNodes()) {
        // TakesPresses comes first because AimAt also accepts nodes that merely lie in or around a
        // receiver. The reason for a miss is not used here.
        const std::optional<Vec2> point = TakesPresses(node) ? AimAt(*node, whyNot) : std::nullopt;
        if (!point)
            continue;
        // Holds the count before this node, so the first of a name stays plain and the second gets
        // "#1". Nodes out of reach were skipped above and use up no number.
        const int earlier = counts[node->GetName()]++;
        const auto* button = node->GetComponent<Button>();
        buttons.push_back({.node = node,
                           .name = earlier > 0 ? fmt::format("{}#{}", node->GetName(), earlier) : node->GetName(),
                           .point = *point,
                           .isEnabled = !button || button->IsInteractable()});
    }
    return buttons;
}

std::optional<Vec2> Sight::AimAtName(std::string_view name, std::string& whyNot)
{
    const size_t hash = name.find('#');
    // Counts from zero: "m_btnBuy#2" asks for the third match within reach, and a name without "#"
    // for the first.
    const int position = hash == NoPosition ? 0 : std::atoi(std::string(name.substr(hash + 1)).c_str());

    std::vector<Node*> candidates = ActiveNodes();
    std::erase_if(candidates, [&](const Node* node) { return !MatchesPath(*node, name.substr(0, hash)); });
    // If at least one match takes presses, the others are dropped, so that a plain node of the
    // same name does not use up a position.
    if (std::ranges::any_of(candidates, TakesPresses))
        std::erase_if(candidates, std::not_fn(TakesPresses));

    // Set before the search, as the answer when there are no candidates. AimAt replaces it with
    // the obstacle it meets.
    whyNot = fmt::format("there is no active {}", name);
    return AimAtOneOf(candidates, position, whyNot);
}

std::optional<Vec2> Sight::AimAtLabel(std::string_view text, std::string& whyNot)
{
    std::vector<Node*> candidates;
    for (const Text* label : Labels()) {
        if (Holds(label, text))
            candidates.push_back(label->GetNode());
    }
    // Exact matches move to the front, so "Buy" prefers its own label over an earlier "Buy all". A
    // stable partition keeps tree order within both groups.
    std::ranges::stable_partition(candidates,
                                  [text](const Node* node) { return Read(*node->GetComponent<Text>()) == text; });

    whyNot = fmt::format("no label says \"{}\"", text);
    return AimAtOneOf(candidates, 0, whyNot);
}
