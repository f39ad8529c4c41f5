#pragma once

#include "core/maths/Geometry.h"
#include "core/time/TimeSpan.h"
#include "game/board/items/ItemData.h"
#include "game/board/level/GroundType.h"
#include "game/foundation/persistence/PersistedObject.h"

class BaseItemRendererScript;
class BaseItemSelectionUIScript;
class ConsumeOnMerge;
class GameLevel;
class GroundManager;
class IItemDropTarget;
class ItemStorageCategory;
class ObtainingAndUsageInfo;
class Sprite;
class TappyHand;
class UIScript;
struct CameraEvent;

/// Something that stands on a level's grid, or the template of such a thing. The other components of its object give
/// it behaviour, and their saved states are kept in its record.
class BaseItemScript : public PersistedObjectBase<::ItemData> {
public:
    static constexpr int64_t NoInstance = -1;
    static constexpr int ItemsPerMerge = 3;
    /// How long a model takes to slide to a new place.
    static constexpr float SlideSeconds = 0.25f;
    /// From the start of a merge until its results show.
    static constexpr float MergeSeconds = 0.5f;

    /// The template that was merged, the template it became, how many of those, and where.
    static GameStatic<Event<BaseItemScript&, BaseItemScript&, int, Vector3>> ItemsMerged;

    // Parts of the item. Each is empty if the item has none.

    const Ref<UIScript>& UI() const;
    const Ref<BaseItemRendererScript>& Renderer() const;
    const Ref<ObtainingAndUsageInfo>& ObtainingUsage() const;
    const Ref<IItemDropTarget>& DropTarget() const { return _dropTarget; }
    /// The item's picture, `iconSprite` of its renderer; empty without one.
    virtual Sprite* Icon() const;

    // Place

    /// Empty on templates and on copies made for display.
    const Ref<GameLevel>& Level() const { return _level; }
    void SetLevel(GameLevel* level);
    Vector3 GetPosition() const { return Owner().Position(); }
    /// The lowest corner of its footprint.
    Vector2Int GetGridPoint() const;
    RectInt GetGridRect() const;
    Vector3 GetSize() const;
    /// With `shouldUpdateGround` it also gives up its old cells, takes the new ones and is saved.
    void SetGridPoint(Vector2Int gridPoint, bool shouldUpdateGround);
    void SetPosition(Vector3 position, bool shouldUpdateGround);
    /// Whether it may be dropped there, pushing small items aside if need be.
    bool IsPositionValid(Vector2Int gridPoint) const;

    // Life cycle and record

    /// Finds its components. Acts once; a template or an inactive item needs it called.
    void Setup();
    void Activate();
    void SetInstanceId(int64_t id) { instanceID = id; }
    void InvokeAddedToLevel() { AddedToLevel.Raise(); }
    /// Takes it off the board and out of the save. `isPermanent` is false when it only moves elsewhere, such as into
    /// the pantry. Does nothing outside a level.
    void DestroySelf(bool isPermanent, bool shouldPlayVFX);

    /// The live record, which the level's save shares.
    std::shared_ptr<::ItemData> ItemData() const { return SharedState(); }
    std::string ID() const override;
    PersistedObjectRegistrationMode RegistrationMode() const override;
    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;
    void NotifyStateChanged() override;

    // Selection and dragging

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool isTrue);
    bool IsBeingDragged() const { return _isBeingDragged; }
    void OnItemDragStart(const CameraEvent& event);
    void OnItemDrag(const CameraEvent& event);
    void OnItemDragStop();
    const Ref<IItemDropTarget>& HightlightedTarget() const { return _highlightedTarget; }
    void SetHightlightedTarget(IItemDropTarget* target);

    // Merging

    bool IsItemMergeable() const;
    BaseItemScript* LastItemInMergeChain();
    TimeSpan MergeBonusOfferDuration() const;
    /// Merges it with the identical items that touch that cell, if they make three.
    bool TryToMerge(Vector2Int gridPoint);
    /// Merges at the first item's place. Returns the delay after which the results show.
    static float MergeItems(std::vector<BaseItemScript*> itemsToMerge, float delay);
    static void CreateMergeResult(BaseItemScript& itemTemplate, Vector3 position, float delay);

    // Queries

    /// The player has discovered this kind of item in the compendium.
    bool IsDiscovered() const;
    /// How many the pantry holds.
    int StoredQuantity() const;
    /// An open request is short of it, or of something that is cooked from it.
    bool IsNeeded() const;
    static bool IsItemNeededToMakeItem(const BaseItemScript& itemToCheck, const BaseItemScript& toMakeItem, int levels);
    bool CanBeTransported() const;
    bool IsItemShaded() const;
    bool CanPickUpItem() const { return isDraggable && !IsItemShaded(); }
    // NOLINTNEXTLINE(bugprone-reserved-identifier): kept under the name it has always had
    bool _IsInPlacablePosition() const { return IsPositionValid(GetGridPoint()); }
    std::vector<Vector3> GetFrontCells() const;
    /// Its own position if no front cell is on the grid.
    Vector3 GetRandomFrontCellPosition() const;
    std::vector<Vector3> GetBorderCells() const;

    // Display

    std::string SpriteAtlasName() const;
    /// Puts its icon into a rich text.
    std::string SpriteTag() const;
    std::string RichDisplayName(float /*fontSize*/ = 0) const { return displayName; }
    SceneObject& TappyHandAnchor() const;
    void SetTappyHand(TappyHand* tappyHand);
    void LookAt(const BaseItemScript& item) { LookAt(item.GetPosition()); }
    void LookAt(Vector3 point);
    /// A copy of its model alone, which belongs to the caller.
    SceneObject& InstantiateModel(SceneObject* parent) const;
    /// Destroys the item and hands its model over: under `parent`, or without one where it stands.
    SceneObject& DetachModelAndDestroy(SceneObject* parent, bool permanent);
    void ShowItemAfterBattle();

    Event<> DragStarted;
    /// Not raised if the drop consumed the item.
    Event<> DragStopped;
    Event<> Selected;
    Event<> Deselected;
    Event<> AddedToLevel;
    Event<> Destroying;
    Event<> DestroyingPermanent;
    Event<> Destroyed;

    /// The kind of item, by which saves, the pantry, orders and quests know it.
    int uniqueId = 0;
    /// Its name in windows, tooltips and quest lines.
    std::string displayName;
    /// The line under its name in its info panel.
    std::string itemDescription;
    /// Empty at the end of a chain.
    Ref<BaseItemScript> nextMergeItem;
    /// Its pantry shelf, whose limit it counts against.
    ItemStorageCategory* storageCategory = nullptr;

    /// Its price in gold in the market.
    int goldCost = 0;
    /// Not read by the game yet; the market price stays `goldCost`.
    int goldCostIncrease = 0;
    /// Not read by the game yet.
    int dustCost = 0;
    /// Not read by the game yet.
    int dustCostIncrease = 0;
    /// Not read by the game yet; dust from merges comes from `ConsumeOnMerge`.
    int dustGainedOnMerge = 0;
    /// Dust the player gets on discovering this item in the compendium.
    int dustGainedOnDiscovery = 0;
    /// What a trader pays for it, and how many times over he gives his items.
    int goldPayout = 50;
    /// How many times over a trader who wants it gives his items as payment; at least once.
    int itemPayoutMultiplier = 1;
    /// The gold that a daily order for it pays.
    int dailyOrderGoldReward = 0;
    /// The experience that a daily order for it pays.
    int dailyOrderExpReward = 0;
    /// How many of it a daily order asks for.
    int dailyOrderRequiredQuantity = 1;

    /// The player can pick it up and move it.
    bool isDraggable = false;
    /// Workers may walk across its cells.
    bool isWalkable = true;
    /// It may be carried home from an expedition.
    bool isTransportable = true;
    /// The player may throw it away, from its info panel or the pantry.
    bool isSafeToDelete = false;
    /// An assistant cook.
    bool isSousTarnia = false;

    /// Its footprint in cells.
    Vector2Int gridSize{1, 1};
    /// The kinds of ground that it may stand on.
    GroundType placeableGroundTypes = GroundType::Default;
    /// Marks every cell of its ground while it is dragged.
    bool showPlacementIndicators = false;
    /// What marks a cell of its ground while it is dragged.
    Ref<SceneObject> placementIndicatorTemplate;

    /// An effect made where it appears.
    Ref<SceneObject> spawnVfxTemplate;
    /// An effect made where it goes.
    Ref<SceneObject> onDestroyTemplate;
    /// Its overlays go under this.
    Ref<SceneObject> UIRoot;
    /// Not read by the game yet.
    float healthBarHeight = 0;

    /// A merge that makes it may offer a second one for gems.
    bool canSpawnMergeBonusItem = false;
    /// The bonus is offered only once this item has been discovered; without one, at once.
    Ref<BaseItemScript> mergeBonusUnlockItem;
    /// The chance, from 0 to 1, that a merge that makes it offers the bonus.
    float mergeBonusSpawnRate = 0;
    /// How long the offer stands: hours, minutes and seconds.
    Vector3Int mergeBonusOfferDurationHMS{};
    /// The gems that the offer costs.
    int mergeBonusGemsUnlockCost = 0;

    int64_t instanceID = NoInstance;
    Ref<ConsumeOnMerge> consumeOnMergeScript;
    /// The twins that the current drag lights up.
    std::vector<Ref<BaseItemScript>> willMergeItems;
    Ref<TappyHand> attachedTappyHand;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    friend Description<BaseItemScript>;

    /// Its level's grid, or the current one for an item that is in no level.
    GroundManager& Ground() const;
    /// Null while it is neither selected nor lit up.
    BaseItemSelectionUIScript* Overlay() const;
    void ShowOverlay(bool show);
    void LoadComponents();
    void StoreComponents();

    void ShowPlacementIndicators();
    void FollowPointer(Vector3 point);
    /// Lights these up and makes them lean, and lets go of the others.
    void ShowTwins(const std::vector<BaseItemScript*>& twins);
    void ClearDragMarks();
    bool TryToConsumeByDrop(Vector2Int cell);
    std::optional<Vector2Int> FindLandingCell(Vector2Int dropCell) const;
    void PutDown(Vector2Int cell);
    void MoveAside();
    void MoveToOverflow();
    std::vector<BaseItemScript*> FindTwins(Vector2Int cell) const;
    void BounceOff(Vector3 mergePoint, float delay, float returnDelay);
    Routine GrowModel();

    /// Where a tutorial's pointing hand points at this item; empty points at the item itself.
    Ref<SceneObject> _tappyHandAnchor;

    Ref<GameLevel> _level;
    mutable Ref<UIScript> _ui;
    mutable Ref<BaseItemRendererScript> _renderer;
    mutable Ref<ObtainingAndUsageInfo> _obtainUsage;
    Ref<IItemDropTarget> _dropTarget;
    Ref<IItemDropTarget> _highlightedTarget;
    std::vector<Ref<IPersistedObject>> _persistedComponents;
    std::vector<Ref<SceneObject>> _placementIndicators;
    bool _hasSetup = false;
    bool _isSelected = false;
    bool _isBeingDragged = false;
    bool _isLoading = false;
    bool _changedWhileLoading = false;
};
