#include "drive/Board.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "drive/Player.h"
#include "engine/Screen.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/BaseItemTappableUI.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/MergeBonusItem.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/ads/AdRewardSelectionPopup.h"
#include "game/menus/overlays/ClearProgressBar.h"
#include "game/menus/overlays/ScreenSpaceItemUI.h"

#include <span>

namespace {

/// Of the screen's shorter side: nearer the edge than this, a drag would scroll the view.
constexpr float EdgeMargin = 0.15f;
constexpr float SettleSeconds = 0.5f;
// Longer than the time between two waves of balloons, so that a tap waits for the next wave wherever the last one is.
constexpr float FlyerPatienceSeconds = 300;

GameLevel& Level() {
    if (!GameLevel::Current())
        throw DriveError("no level is loaded");
    return *GameLevel::Current();
}

Vector2 OnScreen(Vector3 point) {
    return Ref(Camera::Main())->WorldToScreenPoint(point);
}

bool IsInReach(Vector2 point) {
    const float margin = EdgeMargin * std::min(Screen::Size().x, Screen::Size().y);
    const Vector2 fromEdges = glm::min(point, Screen::Size() - point);
    return std::min(fromEdges.x, fromEdges.y) >= margin && !Ui::Covers(point);
}

/// How many of the points that `ClearPointOn` tries lie in the middle of what stands there, where a finger goes first.
constexpr size_t MiddlePoints = 2;

std::optional<Vector2> ClearPointOn(Vector2Int cell, size_t tries = SIZE_MAX);

/// A cell whose item can be picked away from the edges needs no camera move, even if a bubble hides its centre.
bool IsInReach(Vector2Int cell) {
    const std::optional<Vector2> point = Board::ItemAt(cell) ? ClearPointOn(cell) : std::nullopt;
    return IsInReach(point.value_or(OnScreen(GridUtil::ToCenter(cell))));
}

void BringIntoView(Player& player, Vector2Int first, Vector2Int second) {
    if (IsInReach(first) && IsInReach(second))
        return;
    CameraManager::instance->MoveCameraToLocation((GridUtil::ToCenter(first) + GridUtil::ToCenter(second)) / 2.0f, 0);
    player.RunFrames(2);
}

/// Whether a tap there goes to another item's bubble, which picking tries before the items themselves.
bool BubbleOfAnotherTakes(Vector2 point, const BaseItemScript* item) {
    const std::optional<RaycastHit> hit =
        CameraManager::instance->TryGetRaycastHit(point, CameraManager::RaycastTarget::NOTIFICATION_ITEM);
    if (!hit || !hit->object->GetComponentInParent<BaseItemTappableUI>())
        return false;
    const BaseItemScript* owner = hit->object->GetComponentInParent<BaseItemScript>();
    return owner && owner != item;
}

/// A point that picks whatever stands on the cell, even if a taller neighbour, its bubble or a label hides its foot.
std::optional<Vector2> ClearPointOn(Vector2Int cell, size_t tries) {
    // Last, its corners: a finger finds the edge of an item that a neighbour's bubble hides the middle of.
    static constexpr Vector3 Offsets[] = {
        {0, 0, 0},    {0, 0.3f, 0}, {0.3f, 0, 0},      {-0.3f, 0, 0},       {0, 0, 0.3f},       {0, 0, -0.3f},
        {0, 0.7f, 0}, {0, 1.2f, 0}, {0.35f, 0, 0.35f}, {-0.35f, 0, -0.35f}, {0.35f, 0, -0.35f}, {-0.35f, 0, 0.35f}};
    const BaseItemScript* item = Board::ItemAt(cell);
    for (const Vector3 offset : std::span(Offsets).first(std::min(tries, std::size(Offsets)))) {
        const Vector2 point = OnScreen(GridUtil::ToCenter(cell) + offset);
        if (!Ui::Covers(point) && CameraManager::instance->TryGetRaycastHitItem(point) == item &&
            !BubbleOfAnotherTakes(point, item))
            return point;
    }
    return std::nullopt;
}

Vector2 PointOn(Vector2Int cell) {
    if (const std::optional<Vector2> point = ClearPointOn(cell))
        return *point;
    const Vector2 centre = OnScreen(GridUtil::ToCenter(cell));
    if (Ui::Covers(centre)) {
        const SceneObject* cover = HitTest::TopmostAt(centre);
        throw DriveError(cover ? Format("the interface covers the cell {0}: it is covered by {1}", cell, cover->Path())
                               : Format("the interface covers the cell {0}", cell));
    }
    return centre;
}

std::string WhyNotPlacable(const GroundManager& ground, const BaseItemScript& kind, Vector2Int cell) {
    for (const Vector2Int part : RectInt{cell.x, cell.y, kind.gridSize.x, kind.gridSize.y}.Cells()) {
        if (!ground.nodeBounds.Contains(part) || !ground.IsAreaValid(part))
            return Format("{0} is no land", part);
        if (!ground.IsPositionInteractable(part))
            return Format("{0} is in the shade", part);
        if (const BaseItemScript* there = ground.GetItemInPosition(part))
            return Format("{0} is taken by {1}", part, there->displayName);
        if (const GroundType type = ground.GetGroundType(part); type == GroundType::None)
            return Format("{0} is land where no item stands", part);
        else if (!GroundTypeUtils::Intersects(type, kind.placeableGroundTypes))
            return Format("{0} is {1} land", part, NameOf(type));
    }
    return "the land is kept for another item";
}

std::optional<Vector2Int> FreeCellBeside(const BaseItemScript& item, const BaseItemScript& mover) {
    for (const Vector2Int side : {Vector2Int(1, 0), Vector2Int(-1, 0), Vector2Int(0, 1), Vector2Int(0, -1)}) {
        const Vector2Int cell = item.GetGridPoint() + side * item.gridSize;
        if (!Board::ItemAt(cell) && mover.IsPositionValid(cell))
            return cell;
    }
    return std::nullopt;
}

/// The nearest free cell to the item where it may stand with two free cells beside it, for two more to join it.
std::optional<Vector2Int> OpenCellNear(const BaseItemScript& item) {
    const GroundManager& ground = *Level().Ground();
    const auto isFree = [&](Vector2Int cell) { return !Board::ItemAt(cell) && item.IsPositionValid(cell); };
    const Vector2Int at = item.GetGridPoint();
    for (const Vector2Int cell : GroundManager::SpiralGridPoints(at.x, at.y, ground.nodeBounds.width)) {
        if (!isFree(cell))
            continue;
        int room = 0;
        for (const Vector2Int side : {Vector2Int(1, 0), Vector2Int(-1, 0), Vector2Int(0, 1), Vector2Int(0, -1)})
            room += isFree(cell + side) ? 1 : 0;
        if (room >= 2)
            return cell;
    }
    return std::nullopt;
}

/// The overlays over the item on the cell that a player can see.
std::vector<ScreenSpaceItemUI*> ShownOverlaysOn(Vector2Int cell) {
    const BaseItemScript* item = Board::ItemAt(cell);
    std::vector<ScreenSpaceItemUI*> overlays;
    if (!item)
        return overlays;
    for (ScreenSpaceItemUI* overlay : SceneManager::FindAll<ScreenSpaceItemUI>()) {
        const SceneObject* tracked = overlay->TrackedPoint().Get();
        if (tracked && tracked->GetComponentInParent<BaseItemScript>() == item && overlay->Visible() &&
            !overlay->Owner().IsDoomed() && Exposure::Of(overlay->Owner()).opacity > 0)
            overlays.push_back(overlay);
    }
    return overlays;
}

} // namespace

bool Board::IsNamed(const BaseItemScript& item, const std::string& name) {
    return item.displayName == name || item.Owner().Name() == name || item.Owner().Name() == name + "(Clone)";
}

std::vector<BaseItemScript*> Board::ItemsNamed(const std::string& name) {
    std::vector<BaseItemScript*> items = Level().World()->GetAllItems();
    std::erase_if(items, [&](const BaseItemScript* item) { return !IsNamed(*item, name); });
    std::stable_partition(items.begin(), items.end(), [](const BaseItemScript* item) { return !item->IsItemShaded(); });
    // A copy that a bubble or a balloon hides is the last choice, as it would be for a player.
    if (Camera::Main() && CameraManager::instance) {
        std::stable_partition(items.begin(), items.end(), [](const BaseItemScript* item) {
            return ClearPointOn(item->GetGridPoint()).has_value();
        });
    }
    return items;
}

BaseItemScript& Board::ItemNamed(const std::string& name) {
    const std::vector<BaseItemScript*> items = ItemsNamed(name);
    if (items.empty())
        throw DriveError(Format("there is no \"{0}\" on the board", name));
    return *items.front();
}

namespace {

const BaseItemScript& KindNamed(const std::string& name) {
    std::vector<const BaseItemScript*> kinds;
    for (const BaseItemScript* kind : ItemFactory::AllItems()) {
        if (kind->displayName == name || kind->Owner().Name() == name)
            kinds.push_back(kind);
    }
    if (kinds.empty())
        throw DriveError(Format("there is no item \"{0}\"", name));
    // Its template's own name settles it.
    if (kinds.size() > 1)
        std::erase_if(kinds, [&](const BaseItemScript* kind) { return kind->Owner().Name() != name; });
    if (kinds.size() != 1)
        throw DriveError(Format("more than one item is called \"{0}\": name its template", name));
    return *kinds.front();
}

bool CanStand(const BaseItemScript& kind, Vector2Int cell) {
    return Level().Ground()->IsPositionPlacable(cell, kind.gridSize, GroundManager::None, false,
                                                kind.placeableGroundTypes, kind.uniqueId);
}

BaseItemScript& Make(const std::string& name, const BaseItemScript& kind, Vector2Int cell) {
    // As the level makes the items placed in it: saved with the level, and no news to the compendium.
    BaseItemScript* item = Level().World()->AddItem(ItemData::Create(kind.uniqueId, cell), false);
    if (!item)
        throw DriveError(Format("{0} could not be made", name));
    return *item;
}

/// `count` free cells where the kind may stand, in a block two cells deep with its corner on the first, along either
/// axis; empty if there is no room. Two deep, the others stay joined when a finger lifts any one of them away.
std::vector<Vector2Int> BlockFrom(const BaseItemScript& kind, Vector2Int first, int count) {
    const int length = (count + 1) / 2;
    for (const bool along : {true, false}) {
        std::vector<Vector2Int> cells;
        for (int i = 0; i < count; ++i) {
            const Vector2Int step = along ? Vector2Int(i % length, i / length) : Vector2Int(i / length, i % length);
            const Vector2Int cell = first + step * kind.gridSize;
            if (!CanStand(kind, cell))
                break;
            cells.push_back(cell);
        }
        if (std::ssize(cells) == count)
            return cells;
    }
    return {};
}

} // namespace

BaseItemScript& Board::Spawn(const std::string& name, Vector2Int cell) {
    const BaseItemScript& kind = KindNamed(name);
    if (!CanStand(kind, cell))
        throw DriveError(
            Format("{0} cannot stand on the cell {1}: {2}", name, cell, WhyNotPlacable(*Level().Ground(), kind, cell)));
    return Make(name, kind, cell);
}

void Board::SpawnJoined(const std::string& name, int count, Vector2Int near) {
    const BaseItemScript& kind = KindNamed(name);
    if (count < 1)
        throw DriveError("spawn makes at least one");
    const GroundManager& ground = *Level().Ground();
    for (const Vector2Int first : GroundManager::SpiralGridPoints(near.x, near.y, ground.nodeBounds.width)) {
        if (!CanStand(kind, first))
            continue;
        const std::vector<Vector2Int> cells = BlockFrom(kind, first, count);
        for (const Vector2Int cell : cells)
            Make(name, kind, cell);
        if (!cells.empty())
            return;
    }
    throw DriveError(Format("the board has no room for {0} of {1} in a block two cells deep", count, name));
}

BaseItemScript* Board::ItemAt(Vector2Int cell) {
    return Level().Ground()->GetItemInPosition(cell);
}

std::vector<BaseItemScript*> Board::ItemsBeside(Vector2Int cell) {
    const GroundManager& ground = *Level().Ground();
    const BaseItemScript* item = ground.GetItemInPosition(cell);
    const Vector2Int corner = item ? item->GetGridPoint() : cell;
    const Vector2Int size = item ? item->gridSize : Vector2Int(1, 1);
    std::vector<BaseItemScript*> beside;
    for (int x = corner.x - 1; x <= corner.x + size.x; ++x) {
        for (int z = corner.y - 1; z <= corner.y + size.y; ++z) {
            BaseItemScript* other =
                ground.nodeBounds.Contains(Vector2Int(x, z)) ? ground.GetItemInPosition(Vector2Int(x, z)) : nullptr;
            if (other && other != item && std::ranges::find(beside, other) == beside.end())
                beside.push_back(other);
        }
    }
    return beside;
}

std::string Board::Describe() {
    std::string lines;
    for (const BaseItemScript* item : Level().World()->GetAllItems()) {
        // An item larger than a cell stands on its lowest corner, and takes the rest of its footprint too.
        const RectInt footprint = item->GetGridRect();
        const std::string covers = footprint.Size() == Vector2Int(1, 1)
                                       ? ""
                                       : Format(" covers {0} {1} to {2} {3}", footprint.x, footprint.y,
                                                footprint.XMax() - 1, footprint.YMax() - 1);
        lines += Format("{0,3} {1,3}  {2} ({3}){4}{5}\n", footprint.x, footprint.y, item->displayName, item->uniqueId,
                        covers, item->IsItemShaded() ? " shaded" : "");
    }
    return lines;
}

Vector2 Board::ScreenPointOf(Vector2Int cell) {
    return PointOn(cell);
}

std::optional<Vector2> Board::InView(Vector2Int cell) {
    const Vector2 point = OnScreen(GridUtil::ToCenter(cell));
    const Vector2 fromEdges = glm::min(point, Screen::Size() - point);
    if (std::min(fromEdges.x, fromEdges.y) < 0)
        return std::nullopt;
    return point;
}

std::optional<Vector2> Board::CentreOnGround() {
    const std::optional<Vector3> point =
        CameraManager::instance->TryGetRaycastHitBaseGround(Vector2(Screen::Size()) / 2.0f);
    return point ? std::optional(Vector2(point->x, point->z)) : std::nullopt;
}

bool Board::IsCentredOnGround() {
    const std::optional<Vector2> point = CentreOnGround();
    const RectInt bounds = Ref(Level().Ground())->nodeBounds;
    // The camera's own rounding may leave it a hair beyond the edge that it was clamped to.
    constexpr float Tolerance = 0.01f;
    return point && glm::all(glm::greaterThanEqual(*point, Vector2(bounds.Min()) - Tolerance)) &&
           glm::all(glm::lessThanEqual(*point, Vector2(bounds.Max()) + Tolerance));
}

bool Board::Reaches(Vector2Int cell) {
    if (ItemAt(cell)) {
        const std::optional<Vector2> point = ClearPointOn(cell);
        return point && IsInReach(*point);
    }
    const Vector2 point = OnScreen(GridUtil::ToCenter(cell));
    const std::optional<Vector3> ground = CameraManager::instance->TryGetRaycastHitBaseGround(point);
    return ground && GridUtil::ToGridPoint(*ground) == cell && IsInReach(point);
}

namespace {

/// The item that an overlay on the screen floats over, if it is one of an item's.
const BaseItemScript* OverlayOwner(const SceneObject& object) {
    const ScreenSpaceItemUI* overlay = object.GetComponentInParent<ScreenSpaceItemUI>();
    const SceneObject* tracked = overlay ? overlay->TrackedPoint().Get() : nullptr;
    return tracked ? tracked->GetComponentInParent<BaseItemScript>() : nullptr;
}

/// What takes a tap on the middle of the cell instead of the item there, or empty if the item itself does.
std::string WhatHides(Vector2Int cell, const BaseItemScript& item, bool& byItem) {
    const Vector2 centre = OnScreen(GridUtil::ToCenter(cell));
    if (Ui::Covers(centre)) {
        const SceneObject* cover = HitTest::TopmostAt(centre);
        const BaseItemScript* owner = cover ? OverlayOwner(*cover) : nullptr;
        if (owner == &item)
            return "";
        byItem = owner != nullptr;
        if (owner)
            return Format("{0}'s {1}", owner->displayName, cover->Path());
        return cover ? cover->Path() : "the interface";
    }
    const std::optional<RaycastHit> hit =
        CameraManager::instance->TryGetRaycastHit(centre, CameraManager::RaycastTarget::NOTIFICATION_ITEM);
    if (const BaseItemScript* owner = hit ? hit->object->GetComponentInParent<BaseItemScript>() : nullptr;
        owner && owner != &item && hit->object->GetComponentInParent<BaseItemTappableUI>()) {
        byItem = true;
        return Format("{0}'s bubble", owner->displayName);
    }
    // A taller item in front shows the top of this one, which a finger finds.
    if (const BaseItemScript* front = CameraManager::instance->TryGetRaycastHitItem(centre); front && front != &item)
        return Format("the {0} in front", front->displayName);
    return "";
}

} // namespace

std::vector<Board::Hidden> Board::HiddenItems() {
    std::vector<Hidden> hidden;
    for (const BaseItemScript* item : Level().World()->GetAllItems()) {
        if (item->IsItemShaded())
            continue;
        // A larger item is reached on any cell of its footprint that the camera shows.
        bool shown = false;
        bool middleReached = false;
        Hidden found{item->GetGridPoint(), item->displayName, "", false, false};
        for (const Vector2Int cell : item->GetGridRect().Cells()) {
            if (!InView(cell))
                continue;
            shown = true;
            bool byItem = false;
            std::string by = WhatHides(cell, *item, byItem);
            if (by.empty() || ClearPointOn(cell, MiddlePoints)) {
                middleReached = true;
                break;
            }
            found.edgeReached = found.edgeReached || ClearPointOn(cell).has_value();
            if (found.by.empty() || (byItem && !found.byItem)) {
                found.by = std::move(by);
                found.byItem = byItem;
            }
        }
        if (shown && !middleReached)
            hidden.push_back(std::move(found));
    }
    return hidden;
}

std::string Board::DescribeHidden(bool onlyByItems) {
    std::vector<std::string> lines;
    for (const Hidden& item : HiddenItems()) {
        if (!onlyByItems || item.byItem)
            lines.push_back(Format("{0,3} {1,3}  {2}, {3} by {4}", item.cell.x, item.cell.y, item.name,
                                   item.edgeReached ? "its middle hidden" : "hidden", item.by));
    }
    return Strings::Join(lines, "\n");
}

std::vector<std::string> Board::OverlaysOn(Vector2Int cell) {
    std::vector<std::string> words;
    for (const ScreenSpaceItemUI* overlay : ShownOverlaysOn(cell))
        words.push_back(UiProbe::WordsIn(overlay->Owner()));
    return words;
}

std::string Board::BarOn(Vector2Int cell) {
    for (const ScreenSpaceItemUI* overlay : ShownOverlaysOn(cell)) {
        // On its own, or inside a price badge.
        const auto* bar = overlay->GetComponentInChildren<ClearProgressBar>();
        if (!bar || !bar->progressFill || !bar->segmentDivContainer)
            continue;
        // Read as drawn: the segments standing, and how much of the bar is filled.
        int segments = 0;
        for (const SceneObject* segment : bar->segmentDivContainer->Children())
            segments += segment->IsDoomed() ? 0 : 1;
        const int filled = static_cast<int>(std::lround(bar->progressFill->fillAmount * static_cast<float>(segments)));
        return Format("{0} of {1}", filled, segments);
    }
    return "";
}

void Board::Tap(Player& player, Vector2Int cell) {
    BringIntoView(player, cell, cell);
    player.TapAt(PointOn(cell));
}

void Board::TapFlyer(Player& player, bool offersVideo) {
    std::optional<Vector2> point;
    const auto isInReach = [&] {
        for (FlyerScript* flyer : SceneManager::FindAll<FlyerScript>()) {
            if (flyer->Owner().IsDoomed() || (dynamic_cast<FlyerAdScript*>(flyer) != nullptr) != offersVideo)
                continue;
            if (point = OnScreen(flyer->Owner().Position()); IsInReach(*point))
                return true;
        }
        return false;
    };
    // Balloons drift in from beyond the edge of the screen.
    if (!player.RunUntil(isInReach, FlyerPatienceSeconds))
        throw DriveError(Format("no balloon {0} came within reach; the last was at {1}",
                                offersVideo ? "with a video" : "with goods",
                                point ? ToText(Vector2Int(*point)) : "nowhere"));
    player.TapAt(*point);
}

namespace {

const SceneObject* FloatingNamed(const std::string& what) {
    if (what == "bubble") {
        const ItemOverflowBubble* bubble = Level().overflowBubble.Get();
        const SceneObject* shown = bubble ? bubble->displayObject.Get() : nullptr;
        if (!shown || !shown->IsActiveInHierarchy())
            throw DriveError("the overflow bubble is not shown");
        return shown;
    }
    if (what != "offer")
        throw DriveError(Format("\"{0}\" is neither offer nor bubble", what));
    const MergeBonusItem* newest = nullptr;
    for (const MergeBonusItem* offer : SceneManager::FindAll<MergeBonusItem>()) {
        if (!offer->Owner().IsDoomed())
            newest = offer;
    }
    if (!newest)
        throw DriveError("no merge-bonus offer floats over the board");
    return &newest->Owner();
}

} // namespace

Vector2 Board::PointOnFloating(Player& player, const std::string& what) {
    // A point of it that no overlay covers, and that a tap there picks: a badge may hide its middle.
    const auto clearPoint = [&]() -> std::optional<Vector2> {
        const SceneObject& floating = *FloatingNamed(what);
        const auto* offer = floating.GetComponent<MergeBonusItem>();
        static constexpr Vector3 Offsets[] = {{0, 0, 0},     {0, 0.3f, 0}, {0.3f, 0, 0},    {-0.3f, 0, 0},
                                              {0, -0.3f, 0}, {0, 0.5f, 0}, {0.3f, 0.3f, 0}, {-0.3f, 0.3f, 0}};
        for (const Vector3 offset : Offsets) {
            const Vector2 point = OnScreen(floating.Position() + offset);
            if (IsInReach(point) && (!offer || CameraManager::instance->TryGetRaycastHitMergeBonusItem(point) == offer))
                return point;
        }
        return std::nullopt;
    };
    if (const std::optional<Vector2> point = clearPoint())
        return *point;
    const Vector3 below = FloatingNamed(what)->Position();
    CameraManager::instance->MoveCameraToLocation({below.x, 0, below.z}, 0);
    player.RunFrames(2);
    if (const std::optional<Vector2> point = clearPoint())
        return *point;
    const Vector2 centre = OnScreen(FloatingNamed(what)->Position());
    const SceneObject* cover = Ui::Covers(centre) ? HitTest::TopmostAt(centre) : nullptr;
    throw DriveError(cover ? Format("the interface covers the {0}: it is covered by {1}", what, cover->Path())
                           : Format("the {0} is out of reach at {1}", what, ToText(Vector2Int(centre))));
}

namespace {

/// The collider of the bubble that floats over the item on the cell to say a tap collects from it.
const SceneObject& ReadyBubbleOn(Vector2Int cell) {
    const BaseItemScript* item = Board::ItemAt(cell);
    if (!item)
        throw DriveError(Format("nothing stands on the cell {0}", cell));
    const SceneObject* effect = item->Renderer() ? item->Renderer()->GetSpawnedEffect() : nullptr;
    const BoxCollider* collider = effect ? effect->GetComponentInChildren<BoxCollider>() : nullptr;
    if (!collider)
        throw DriveError(Format("the {0} shows no bubble to tap", item->displayName));
    return collider->Owner();
}

/// Whether a tap on the point, away from the edges and the interface, goes to the bubble.
bool BubbleTakes(const SceneObject& bubble, Vector2 point) {
    const std::optional<RaycastHit> hit =
        CameraManager::instance->TryGetRaycastHit(point, CameraManager::RaycastTarget::NOTIFICATION_ITEM);
    return IsInReach(point) && hit && hit->object == &bubble;
}

} // namespace

bool Board::ReachesReadyBubble(Vector2Int cell) {
    const SceneObject& bubble = ReadyBubbleOn(cell);
    return BubbleTakes(bubble, OnScreen(bubble.Position()));
}

Vector2 Board::PointOnReadyBubble(Player& player, Vector2Int cell) {
    if (const Vector2 point = OnScreen(ReadyBubbleOn(cell).Position()); BubbleTakes(ReadyBubbleOn(cell), point))
        return point;
    const Vector3 below = ReadyBubbleOn(cell).Position();
    CameraManager::instance->MoveCameraToLocation({below.x, 0, below.z}, 0);
    player.RunFrames(2);
    const Vector2 point = OnScreen(ReadyBubbleOn(cell).Position());
    if (BubbleTakes(ReadyBubbleOn(cell), point))
        return point;
    const SceneObject* cover = Ui::Covers(point) ? HitTest::TopmostAt(point) : nullptr;
    throw DriveError(
        cover ? Format("the interface covers the bubble on {0}: it is covered by {1}", cell, cover->Path())
              : Format("a tap on the bubble on {0} at {1} does not reach it", cell, ToText(Vector2Int(point))));
}

void Board::DragFloating(Player& player, const std::string& what, Vector2Int to) {
    const Vector2 from = PointOnFloating(player, what);
    player.Drag(from, OnScreen(GridUtil::ToCenter(to)));
}

void Board::Drag(Player& player, Vector2Int from, Vector2Int to) {
    BringIntoView(player, from, to);
    player.Drag(PointOn(from), OnScreen(GridUtil::ToCenter(to)));
}

void Board::Merge(Player& player, const std::string& name) {
    std::vector<Ref<BaseItemScript>> items;
    for (BaseItemScript* item : ItemsNamed(name)) {
        if (item->CanPickUpItem())
            items.emplace_back(item);
    }
    if (items.size() < BaseItemScript::ItemsPerMerge)
        throw DriveError(Format("there are only {0} of \"{1}\" to merge", items.size(), name));
    // A player grabs those that a finger can reach first, not one under a label or the cook.
    std::stable_partition(items.begin(), items.end(),
                          [&](const Ref<BaseItemScript>& item) { return Reaches(item->GetGridPoint()); });
    // The others are brought beside the first, so it is one with room beside it, not one boxed in by other items,
    // and of those the one that its nearest two lie closest to; they come nearest first, since a long drag may not
    // fit on the screen.
    const auto distance = [](const Ref<BaseItemScript>& a, const Ref<BaseItemScript>& b) {
        return glm::distance(Vector2(a->GetGridPoint()), Vector2(b->GetGridPoint()));
    };
    const auto byNearness = [&](const Ref<BaseItemScript>& anchor) {
        return [&distance, anchor](const Ref<BaseItemScript>& a, const Ref<BaseItemScript>& b) {
            return distance(anchor, a) < distance(anchor, b);
        };
    };
    const auto spread = [&](const Ref<BaseItemScript>& anchor) {
        std::vector<float> distances;
        for (const Ref<BaseItemScript>& other : items)
            distances.push_back(other == anchor ? 0 : distance(anchor, other));
        std::ranges::sort(distances);
        return distances.at(1) + distances.at(2);
    };
    auto anchor = items.end();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (FreeCellBeside(**it, **it) && (anchor == items.end() || spread(*it) < spread(*anchor)))
            anchor = it;
    }
    if (anchor != items.end()) {
        std::rotate(items.begin(), anchor, anchor + 1);
    } else if (const std::optional<Vector2Int> open = OpenCellNear(*items.front())) {
        // Every one is boxed in: the first goes where the others can join it.
        Drag(player, items.front()->GetGridPoint(), *open);
        player.RunSeconds(SettleSeconds);
        if (!items.front())
            return;
    }
    std::stable_sort(items.begin() + 1, items.end(), byNearness(items.front()));

    for (std::size_t i = 1; i < items.size() && items[0]; ++i) {
        std::optional<Vector2Int> cell;
        for (std::size_t placed = 0; placed < i && !cell; ++placed)
            cell = FreeCellBeside(*items[placed], *items[i]);
        const Ref<BaseItemScript> mover = items[i];
        Drag(player, mover->GetGridPoint(), cell.value_or(items[0]->GetGridPoint()));
        player.RunSeconds(SettleSeconds);
        if (std::ranges::any_of(items, [](const auto& item) { return !item; }))
            return;
    }
    throw DriveError(Format("the items \"{0}\" did not merge", name));
}
