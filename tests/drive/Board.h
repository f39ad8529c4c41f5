#pragma once

#include "core/maths/Vectors.h"

#include <optional>
#include <string>
#include <vector>

class BaseItemScript;
class Player;

/// The current level as a player sees and touches it. Items go by their display name or their template's name.
/// A gesture first brings its cells into view.
namespace Board {

/// Whether the item goes by that display name or template name.
bool IsNamed(const BaseItemScript& item, const std::string& name);
/// Oldest first, and those in the light before those in the shade.
std::vector<BaseItemScript*> ItemsNamed(const std::string& name);
/// Throws if there is none.
BaseItemScript& ItemNamed(const std::string& name);
BaseItemScript* ItemAt(Vector2Int cell);
/// The items that stand on the cells touching the item on the cell, corners included, or touching the cell itself if it
/// is free.
std::vector<BaseItemScript*> ItemsBeside(Vector2Int cell);
/// One line for each item.
std::string Describe();
/// Where a tap would reach the cell, with the camera as it stands.
Vector2 ScreenPointOf(Vector2Int cell);
/// Where the middle of the cell is on the screen, if the camera shows it at all, covered or not.
std::optional<Vector2> InView(Vector2Int cell);
/// Where on the ground the middle of the screen looks, in cells.
std::optional<Vector2> CentreOnGround();
/// Whether the middle of the screen looks down on the level's ground, within its bounds.
bool IsCentredOnGround();
/// Whether a tap on the cell would reach what stands there, or the ground, with the camera as it stands.
bool Reaches(Vector2Int cell);
/// An item in the light, on the screen, whose middle a tap does not reach with the camera as it stands.
struct Hidden {
    Vector2Int cell;
    std::string name;
    /// What takes the tap instead.
    std::string by;
    /// Whether that is another item's badge or bubble, which no pan of the camera moves aside, rather than the
    /// interface's own buttons and banners or a taller item in front, which leaves the top of this one to a finger.
    bool byItem = false;
    /// Whether a tap on an edge of it, away from its middle, still reaches it.
    bool edgeReached = false;
};
std::vector<Hidden> HiddenItems();
/// A line for each of them, or only for those that another item hides.
std::string DescribeHidden(bool onlyByItems);
/// The words on each overlay that floats over the item on the cell and can be seen.
std::vector<std::string> OverlaysOn(Vector2Int cell);
/// What the segmented bar over the item on the cell reads, such as "2 of 3"; empty if none shows.
std::string BarOn(Vector2Int cell);

/// Makes an item of that display name or template on the cell, as the level makes those placed in it. Throws if there
/// is no such item, if the name is two kinds' display name, or if the item cannot stand there.
BaseItemScript& Spawn(const std::string& name, Vector2Int cell);
/// Makes `count` of them in a block of free cells two deep, so that they merge as one group, as near the cell as the
/// board has room for them all. Throws if it has none.
void SpawnJoined(const std::string& name, int count, Vector2Int near);

void Tap(Player& player, Vector2Int cell);
/// Taps the oldest balloon in view: one that offers a video if `offersVideo`, else one that carries goods.
void TapFlyer(Player& player, bool offersVideo);
void Drag(Player& player, Vector2Int from, Vector2Int to);
/// Where a tap reaches the newest merge-bonus offer (`offer`) or the level's overflow bubble (`bubble`), wherever it
/// floats: the camera first goes to it if it is out of reach. Throws if there is none to be seen.
Vector2 PointOnFloating(Player& player, const std::string& what);
/// Where a tap reaches the bubble that floats over the item on the cell to say that a tap collects from it, the camera
/// first going to it if it is out of reach. Throws if the item shows none, or if something else takes a tap there.
Vector2 PointOnReadyBubble(Player& player, Vector2Int cell);
/// Whether a tap would reach that bubble with the camera as it stands. Throws if the item shows none.
bool ReachesReadyBubble(Vector2Int cell);
/// Drags the offer or the bubble, as `PointOnFloating` finds it, to the middle of the cell.
void DragFloating(Player& player, const std::string& what, Vector2Int to);
/// Drags items of that name together until three of them have merged.
void Merge(Player& player, const std::string& name);

} // namespace Board
