#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Node;
class Text;
enum class SceneType : int;

/// What a player could see and touch right now.
namespace Sight {

struct Tappable {
    Node* node = nullptr;
    /// The node's name, with "#1", "#2" and so on for later ones of the same name.
    std::string name;
    Vec2 point{0};
    bool isEnabled = true;
};

/// The classes of the open screens, from back to front.
std::vector<std::string> Screens();
std::string DescribeScreens();
bool IsOpen(std::string_view screen);
/// The scene is current and no change is running.
bool IsSettledIn(SceneType scene);

/// What a player notices besides the save: "speed" (the game's time scale), "music" and "effects" ("on" or
/// "muted"), and "dimmer" (the screen that the dimmer lies behind, or "none"). Nothing for any other name.
std::optional<std::string> Reading(std::string_view name);

/// A label's text as a player reads it: without markup, with a plain space for a no-break one, and without the
/// invisible marks that keep numbers in order in right-to-left text.
std::string Read(const Text& label);

/// The labels with text that are drawn on the screen, even if a popup lies over them.
std::vector<Text*> Labels();
bool Shows(std::string_view text);

/// Everything that a touch at its centre would reach, in tree order.
std::vector<Tappable> Buttons();

/// Where to touch a node. Its name may be narrowed by ancestors, "UIShop/m_btnClose", and by a count, "m_btnBuy#2".
std::optional<Vec2> AimAtName(std::string_view name, std::string& whyNot);
/// Where to touch a label with this text, or else one that holds it.
std::optional<Vec2> AimAtLabel(std::string_view text, std::string& whyNot);

} // namespace Sight
