#include "game/board/BoardContentCheck.h"

#include "core/containers/OrderedMap.h"
#include "core/text/Format.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/DummyItem.h"
#include "game/board/land/LandCluster.h"
#include "game/board/land/UnlockArea.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view ItemFolder = "ItemPrefabs";
constexpr std::string_view SceneFolder = "Scenes";

class Faults {
public:
    void Add(const std::string& file, const std::string& field, const std::string& problem) {
        std::string line = Format("{0}.json: {1}: {2}", file, field, problem);
        if (_seen.insert(line).second)
            _lines.push_back(std::move(line));
    }
    std::vector<std::string> Take() { return std::move(_lines); }

private:
    std::set<std::string> _seen;
    std::vector<std::string> _lines;
};

// Items

struct ItemTemplate {
    std::string path;
    BaseItemScript* item = nullptr;
};

class ItemCheck {
public:
    ItemCheck(ContentLibrary& content, Faults& faults) : _faults(faults) {
        for (const std::string& path : content.List(ItemFolder)) {
            auto* root = dynamic_cast<SceneObject*>(content.Find(path));
            if (auto* item = root ? root->GetComponent<BaseItemScript>() : nullptr) {
                _items.push_back({path, item});
                _paths[item] = path;
            }
        }
    }

    void Run() {
        CheckIds();
        // A chain is walked from its first step, which nothing leads to; a chain that is all loop, from its lowest id.
        std::set<const BaseItemScript*> led;
        for (const ItemTemplate& entry : _items)
            led.insert(entry.item->nextMergeItem.Get());
        std::vector<const BaseItemScript*> starts;
        for (const ItemTemplate& entry : _items)
            (led.contains(entry.item) ? starts : _firstSteps).push_back(entry.item);
        std::ranges::stable_sort(starts, {}, &BaseItemScript::uniqueId);
        _firstSteps.insert(_firstSteps.end(), starts.begin(), starts.end());
        for (const BaseItemScript* start : _firstSteps)
            CheckChainFrom(start);
    }

private:
    std::string PathOf(const BaseItemScript* item) const {
        const auto found = _paths.find(item);
        return found != _paths.end() ? found->second : item->Owner().Name();
    }

    void CheckIds() {
        OrderedMap<int, const ItemTemplate*> byId;
        for (const ItemTemplate& entry : _items) {
            const ItemTemplate*& registered = byId[entry.item->uniqueId];
            // The first words are those that the item factory logs for it: the later template, then the one that it
            // replaces there.
            if (registered)
                _faults.Add(entry.path, "BaseItemScript.uniqueId",
                            Format("duplicate items for id {0}! {1} and {2}: {3}.json has it too", entry.item->uniqueId,
                                   entry.item->Owner().Name(), registered->item->Owner().Name(), registered->path));
            registered = &entry;
        }
    }

    // Walks the chain from `start`; a step that leads back and two steps with one icon are faults of the later step.
    void CheckChainFrom(const BaseItemScript* start) {
        std::vector<const BaseItemScript*> steps;
        for (const BaseItemScript* step = start; step; step = step->nextMergeItem.Get()) {
            if (const auto again = std::ranges::find(steps, step); again != steps.end()) {
                if (!_inReportedLoop.contains(step))
                    _faults.Add(PathOf(steps.back()), "BaseItemScript.nextMergeItem",
                                Format("leads back to {0}, an earlier step of its chain", PathOf(step)));
                _inReportedLoop.insert(again, steps.end());
                return;
            }
            CheckIcon(*step, steps);
            steps.push_back(step);
        }
    }

    void CheckIcon(const BaseItemScript& step, const std::vector<const BaseItemScript*>& earlier) {
        // A placeholder shows whatever it stands for this time.
        if (dynamic_cast<const DummyItem*>(&step) || !step.Icon())
            return;
        for (const BaseItemScript* before : earlier) {
            if (!dynamic_cast<const DummyItem*>(before) && before->Icon() == step.Icon())
                _faults.Add(PathOf(&step), "BaseItemRendererScript.iconSprite",
                            Format("the same icon as {0}, an earlier step of its merge chain; steps must look unlike",
                                   PathOf(before)));
        }
    }

    Faults& _faults;
    std::vector<ItemTemplate> _items;
    std::map<const BaseItemScript*, std::string> _paths;
    std::vector<const BaseItemScript*> _firstSteps;
    std::set<const BaseItemScript*> _inReportedLoop;
};

// Levels

bool IsSwitchedOn(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (!at->IsActiveSelf())
            return false;
    }
    return true;
}

std::string GroundNames(GroundType types) {
    if (types == GroundType::None)
        return NameOf(types);
    std::string names;
    for (int bit = 1; bit <= static_cast<int>(GroundType::DecoArchway); bit <<= 1) {
        const auto type = static_cast<GroundType>(bit);
        if (GroundTypeUtils::Contains(types, type))
            names += (names.empty() ? "" : " or ") + NameOf(type);
    }
    return names;
}

// As the file writes it: "/Level/DefaultItems/Twig#2" for the second child of that name.
std::string FieldPath(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent)
        return {};
    int index = 0;
    for (const SceneObject* sibling : parent->Children()) {
        if (sibling->Name() == object.Name())
            ++index;
        if (sibling == &object)
            break;
    }
    return FieldPath(*parent) + "/" + object.Name() + (index > 1 ? Format("#{0}", index) : "");
}

std::string CellText(Vector2Int cell) {
    return Format("{0} {1}", cell.x, cell.y);
}

class LevelCheck {
public:
    LevelCheck(std::string file, Faults& faults) : _file(std::move(file)), _faults(faults) {}

    void Run(const GameLevel& level) {
        if (const auto* world = level.GetComponentInChildren<WorldManager>(Include::Inactive))
            LayLand(*world);
        if (!level.defaultItemsParent)
            return;
        for (const BaseItemScript* item :
             level.defaultItemsParent->GetComponentsInChildren<BaseItemScript>(Include::Inactive))
            Place(*item);
    }

private:
    struct Cell {
        GroundType types = GroundType::None;
        const UnlockArea* area = nullptr;
        const BaseItemScript* item = nullptr;
    };

    // As the world lays it: the areas of each cluster that is switched on, a later one over an earlier.
    void LayLand(const WorldManager& world) {
        if (!world.ClusterObject)
            return;
        for (const SceneObject* child : world.ClusterObject->Children()) {
            const auto* cluster = child->GetComponent<LandCluster>();
            if (!cluster || !IsSwitchedOn(*child) || !cluster->areasObject)
                continue;
            for (const SceneObject* areaObject : cluster->areasObject->Children()) {
                const auto* area = areaObject->GetComponent<UnlockArea>();
                if (area && IsSwitchedOn(*areaObject))
                    LayArea(*area);
            }
        }
    }

    void LayArea(const UnlockArea& area) {
        const std::vector<Vector2Int> cells = area.AreaBounds().Cells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i >= area.containedSquares.size() || area.containedSquares[i])
                _cells[cells[i]] = {area.groundTypes, &area, nullptr};
        }
    }

    void Place(const BaseItemScript& item) {
        const std::string field = FieldPath(item.Owner()) + " position";
        for (const Vector2Int cell : item.GetGridRect().Cells()) {
            const auto found = _cells.find(cell);
            if (found == _cells.end())
                return _faults.Add(_file, field, Format("the cell {0} is no land", CellText(cell)));
            Cell& at = found->second;
            if (!GroundTypeUtils::Intersects(at.types, item.placeableGroundTypes))
                return _faults.Add(_file, field,
                                   Format("the cell {0} is {1} land, and this item stands only on {2}", CellText(cell),
                                          GroundNames(at.types), GroundNames(item.placeableGroundTypes)));
            if (at.area->onlyAllowedItem && at.area->onlyAllowedItem->uniqueId != item.uniqueId)
                return _faults.Add(_file, field,
                                   Format("the cell {0} is kept for {1} by {2}", CellText(cell),
                                          at.area->onlyAllowedItem->Owner().Name(), FieldPath(at.area->Owner())));
            if (at.item)
                return _faults.Add(_file, field,
                                   Format("the cell {0} is taken by {1}", CellText(cell), FieldPath(at.item->Owner())));
        }
        for (const Vector2Int cell : item.GetGridRect().Cells())
            _cells[cell].item = &item;
    }

    std::string _file;
    Faults& _faults;
    struct CellOrder {
        bool operator()(Vector2Int a, Vector2Int b) const { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
    };
    std::map<Vector2Int, Cell, CellOrder> _cells;
};

} // namespace

std::vector<std::string> BoardContentCheck::Faults(ContentLibrary& content, const ContentFiles& files) {
    ::Faults faults;
    ItemCheck(content, faults).Run();
    for (const std::string& path : files.List(SceneFolder)) {
        const std::unique_ptr<SceneObject> roots = content.BuildScene(path.substr(SceneFolder.size() + 1));
        for (const GameLevel* level : roots->GetComponentsInChildren<GameLevel>(Include::Inactive))
            LevelCheck(path, faults).Run(*level);
    }
    return faults.Take();
}
