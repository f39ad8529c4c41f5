/*
 * Checks the item templates and the built scenes against rules that span several files, and
 * returns one line of text for each fault. Item templates are gathered once, then tested for ids,
 * kinds, appliances and merge chains. Each level is then checked on its own: its land is laid into
 * a map of cells first, and its items are placed on that map one by one. Both halves write into
 * one shared collector, which drops repeated lines and keeps the order in which faults were found.
 * Nothing here stops at a fault, so one run lists faults from all the parts.
 */
#include "game/board/BoardContentCheck.h"

#include "core/containers/OrderedMap.h"
#include "core/json/Json.h"
#include "core/text/Format.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/DummyItem.h"
#include "game/board/land/LandCluster.h"
#include "game/board/land/UnlockArea.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/kitchen/cooking/ApplianceScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace {

constexpr std::string_view ItemFolder = "ItemPrefabs";
constexpr std::string_view SceneFolder = "Scenes";

// Collects the fault lines in the order found. Chains are walked from several starts and may meet
// the same fault again, so a line worded exactly like an earlier one is dropped.
class Faults {
public:
    void Add(const std::string& file, const std::string& field, const std::string& problem) {
        std::string line = Format("{0}.json: {1}: {2}", file, field, problem);
        // The set keeps its own copy, which leaves the line free to be moved into the list.
        if (_seen.insert(line).second)
            _lines.push_back(std::move(line));
    }
    // Moves the lines out, so it is meant to be called once, at the end.
    std::vector<std::string> Take() { return std::move(_lines); }

private:
    std::set<std::string> _seen;
    std::vector<std::string> _lines;
};

// Items

struct ItemTemplate {
    // Without the `.json` ending, which the fault line adds.
    std::string path;
    BaseItemScript* item = nullptr;
    /// The bases that it extends outside the items' folder, nearest first: what kind of thing it is.
    std::vector<std::string> kind;
};

/// The bases that a template extends, nearest first, as its files write them. A missing base or a loop ends it; the
/// load names those.
std::vector<std::string> BasesOf(const ContentFiles& files, const std::string& path) {
    std::vector<std::string> bases;
    // Goes from file to file along `extends` until a path is no JSON file. In a loop where A
    // extends B and B extends A, asking for A gives B, A and then stops, because B is already
    // listed.
    for (std::string at = path; files.KindOf(at) == ContentFiles::Kind::Json;) {
        // A file that does not parse gives a value that is no object instead of throwing, and so
        // ends the walk just below.
        const Json document =
            Json::parse(files.Read(at), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
        if (!document.is_object() || !document.contains("extends") || !document["extends"].is_string())
            break;
        at = document["extends"].get<std::string>();
        if (std::ranges::find(bases, at) != bases.end())
            break;
        bases.push_back(at);
    }
    return bases;
}

// Drops the leading bases that are themselves items. If Twig extends ItemPrefabs/Stick, which
// extends Bases/Wood, its kind starts at Bases/Wood. The result is empty when no base lies outside
// the folder, and callers must allow for that.
std::vector<std::string> KindOf(const ContentFiles& files, const std::string& path) {
    std::vector<std::string> bases = BasesOf(files, path);
    const auto outside = std::ranges::find_if(bases, [](const std::string& base) {
        // The slash is part of the test: ItemPrefabs/Twig is inside, while ItemPrefabsOld/Twig and
        // the bare folder name count as outside.
        return !base.starts_with(ItemFolder) || base.size() == ItemFolder.size() || base[ItemFolder.size()] != '/';
    });
    bases.erase(bases.begin(), outside);
    return bases;
}

bool IsOfKind(const std::vector<std::string>& kind, const std::string& base) {
    return std::ranges::find(kind, base) != kind.end();
}

/// One renderer under an item's model: what it draws, in what colour and size, and where.
struct Stroke {
    // The sprite or the mesh, compared by address: two strokes match only if they draw the very
    // same asset.
    const void* drawn = nullptr;
    Color color;
    Vector2 size{1};
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    // Compares exactly, so a slight difference in colour, size, place or turn already makes two
    // strokes unlike.
    bool operator==(const Stroke&) const = default;
};

/// What a board shows of an item: each renderer under its model that draws something.
std::vector<Stroke> LookOf(const BaseItemScript& item) {
    std::vector<Stroke> look;
    const SceneObject* model = item.Owner().Find("Model");
    if (!model)
        return look;
    // Switched-off renderers count too. The order found is part of the look, since looks are
    // compared as lists.
    for (const Renderer* renderer : model->GetComponentsInChildren<Renderer>(Include::Inactive)) {
        const SceneObject& at = renderer->Owner();
        // Place, turn and scale are those of the renderer's own object relative to its parent.
        Stroke stroke{.position = at.LocalPosition(), .rotation = at.LocalRotation(), .scale = at.LocalScale()};
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            stroke.drawn = sprite->sprite;
            stroke.color = sprite->color;
            stroke.size = sprite->size;
        } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
            stroke.drawn = mesh->mesh;
            stroke.color = mesh->color;
        }
        // Stays null for a renderer with no sprite or mesh set, and for any other type of
        // renderer.
        if (stroke.drawn)
            look.push_back(stroke);
    }
    return look;
}

/// The field that gives the model its picture, for a fault: its first renderer's.
std::string LookField(const BaseItemScript& item) {
    const SceneObject* model = item.Owner().Find("Model");
    const Renderer* first = model ? model->GetComponentInChildren<Renderer>(Include::Inactive) : nullptr;
    if (!first)
        return "/Model";
    std::string path;
    // Climbs from the renderer to the item and puts each name in front, so a mesh on Body under
    // Model gives "/Model/Body MeshRenderer.mesh". The item's own name is left out.
    for (const SceneObject* at = &first->Owner(); at && at != &item.Owner(); at = at->Parent())
        path = "/" + at->Name() + path;
    return path + (dynamic_cast<const SpriteRenderer*>(first) ? " SpriteRenderer.sprite" : " MeshRenderer.mesh");
}

// Checks the templates in the items' folder against each other. The constructor gathers them, and
// `Run` may then compare any template with all the rest.
class ItemCheck {
public:
    ItemCheck(ContentLibrary& content, const ContentFiles& files, Faults& faults) : _faults(faults) {
        for (const std::string& path : content.List(ItemFolder)) {
            auto* root = dynamic_cast<SceneObject*>(content.Find(path));
            // A file whose root is no scene object, or has no item script, is passed over.
            if (auto* item = root ? root->GetComponent<BaseItemScript>() : nullptr) {
                _items.push_back({path, item, KindOf(files, path)});
                _paths[item] = path;
            }
        }
    }

    void Run() {
        CheckIds();
        CheckKinds();
        CheckAppliances();
        // A chain is walked from its first step, which nothing leads to; a chain that is all loop, from its lowest id.
        std::set<const BaseItemScript*> led;
        // Items at the end of a chain add a null here, which matches no template.
        for (const ItemTemplate& entry : _items)
            led.insert(entry.item->nextMergeItem.Get());
        std::vector<const BaseItemScript*> starts;
        // Items that nothing leads to go straight to the front of the walk; the others wait in
        // `starts` to be sorted by id. With A leading to B and B to C, the walks start at A, then
        // at B and C. The later walks repeat part of the first, and their repeated faults are
        // dropped by the collector.
        for (const ItemTemplate& entry : _items)
            (led.contains(entry.item) ? starts : _firstSteps).push_back(entry.item);
        // Sorting by id fixes which step of a pure loop is walked first, and so which step its
        // fault names.
        std::ranges::stable_sort(starts, {}, &BaseItemScript::uniqueId);
        _firstSteps.insert(_firstSteps.end(), starts.begin(), starts.end());
        for (const BaseItemScript* start : _firstSteps)
            CheckChainFrom(start);
    }

private:
    std::string PathOf(const BaseItemScript* item) const {
        const auto found = _paths.find(item);
        // A chain may lead to an item that was not gathered from the folder; its object's name
        // then stands in for the path.
        return found != _paths.end() ? found->second : item->Owner().Name();
    }

    void CheckIds() {
        OrderedMap<int, const ItemTemplate*> byId;
        for (const ItemTemplate& entry : _items) {
            // A reference to the map's slot, null for an id not met before. Storing through it
            // below makes this template the one that the next duplicate is compared with, so three
            // templates with one id give two faults: second against first, third against second.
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

    // A folder whose other templates are all of one kind holds only that kind, or a kind that it is made from or
    // that is made from it, such as produce among ingredients. The last step of a chain may be anything: a chain may
    // end in an appliance or a trophy.
    void CheckKinds() {
        std::set<const BaseItemScript*> led;
        for (const ItemTemplate& entry : _items)
            led.insert(entry.item->nextMergeItem.Get());
        // Each template is judged by the others in its folder, without itself. With three kinds of
        // produce and one appliance, the appliance is judged by three that agree and is reported.
        // Each produce is judged by a group that includes the appliance, which shares only the
        // plainest base, and is passed over.
        for (const ItemTemplate& entry : _items) {
            // Without a base outside the folder there is nothing to compare, and `front` below
            // needs a kind that is not empty.
            if (entry.kind.empty() || (led.contains(entry.item) && !entry.item->nextMergeItem))
                continue;
            const std::string folder = entry.path.substr(0, entry.path.rfind('/'));
            std::vector<const ItemTemplate*> others;
            for (const ItemTemplate& other : _items) {
                // True only for templates directly in the same folder. For ItemPrefabs/Wood, 16
                // letters long, ItemPrefabs/Wood/Twig has its last slash at 16 and counts;
                // ItemPrefabs/Wood/Old/Twig has it at 20 and does not.
                if (&other != &entry && !other.kind.empty() && other.path.rfind('/') == folder.size() &&
                    other.path.starts_with(folder))
                    others.push_back(&other);
            }
            // Two alike say what the folder is for; one proves nothing.
            if (others.size() < 2)
                continue;
            // Kinds run from nearest to furthest, so the first base shared by all the others is
            // the most specific one.
            const auto common = std::ranges::find_if(others.front()->kind, [&](const std::string& base) {
                return std::ranges::all_of(others,
                                           [&](const ItemTemplate* other) { return IsOfKind(other->kind, base); });
            });
            // What every item is made from, such as the plain item, says nothing about the folder.
            if (common == others.front()->kind.end() || common + 1 == others.front()->kind.end())
                continue;
            // The shared base and everything that it is made from in turn.
            const std::vector<std::string> folderKind(common, others.front()->kind.end());
            // The first test accepts what is made from the shared base, the second what the shared
            // base is made from. Say the others share Produce, which extends Ingredient, which
            // extends Item: a template made straight from Ingredient passes, while one made from
            // Appliance, which extends Item, is reported.
            if (IsOfKind(entry.kind, *common) || IsOfKind(folderKind, entry.kind.front()))
                continue;
            _faults.Add(entry.path, "extends",
                        Format("{0} is another kind than the rest of {1}/, which are made from {2}", entry.kind.front(),
                               folder, *common));
        }
    }

    // An appliance cooks from its recipe sets, and is seen by what its model draws; the base gives neither.
    void CheckAppliances() {
        for (const ItemTemplate& entry : _items) {
            const auto* appliance = entry.item->GetComponent<ApplianceScript>();
            if (!appliance)
                continue;
            if (appliance->recipeSets.empty())
                _faults.Add(entry.path, "ApplianceScript.recipeSets",
                            "an appliance needs at least one recipe set; with none its cooking window opens empty");
            // An empty look gives no drawing renderer to point at, so the fault names a fixed
            // field.
            if (LookOf(*entry.item).empty())
                _faults.Add(entry.path, "/Model/Body MeshRenderer.mesh",
                            "an appliance needs a mesh for its body; with none it stands on the board unseen");
        }
    }

    // Walks the chain from `start`; a step that leads back and two steps with one icon are faults of the later step.
    void CheckChainFrom(const BaseItemScript* start) {
        std::vector<const BaseItemScript*> steps;
        // Ends at a step with no next one, or at the first step met twice, so a loop cannot keep
        // it running.
        for (const BaseItemScript* step = start; step; step = step->nextMergeItem.Get()) {
            // With A to B to C and back to B, the walk from A holds A, B, C when B comes up again,
            // and the fault falls on C, the step that leads back.
            if (const auto again = std::ranges::find(steps, step); again != steps.end()) {
                // A walk that enters the same loop elsewhere would blame another step in other
                // words, which the collector would not recognise as a repeat.
                if (!_inReportedLoop.contains(step))
                    _faults.Add(PathOf(steps.back()), "BaseItemScript.nextMergeItem",
                                Format("leads back to {0}, an earlier step of its chain", PathOf(step)));
                // Takes in the loop alone, from the repeated step onwards, and not the steps that
                // lead into it.
                _inReportedLoop.insert(again, steps.end());
                return;
            }
            // Must come before the step joins the list, or it would be compared with itself.
            CheckIcon(*step, steps);
            steps.push_back(step);
        }
    }

    // Compares a step with each earlier one and may report several: if A, B and C share an icon, B
    // is reported against A, and C against both.
    void CheckIcon(const BaseItemScript& step, const std::vector<const BaseItemScript*>& earlier) {
        // A placeholder shows whatever it stands for this time.
        if (dynamic_cast<const DummyItem*>(&step))
            return;
        const std::vector<Stroke> look = LookOf(step);
        for (const BaseItemScript* before : earlier) {
            if (dynamic_cast<const DummyItem*>(before))
                continue;
            // Two steps without an icon do not count as alike. The pictures are compared only when
            // the icons gave no fault, so a pair is reported once.
            if (step.Icon() && before->Icon() == step.Icon())
                _faults.Add(PathOf(&step), "BaseItemRendererScript.iconSprite",
                            Format("the same icon as {0}, an earlier step of its merge chain; steps must look unlike",
                                   PathOf(before)));
            else if (!look.empty() && LookOf(*before) == look)
                _faults.Add(PathOf(&step), LookField(step),
                            Format("the same picture on the board as {0}, an earlier step of its merge chain, though "
                                   "their icons differ; steps must look unlike",
                                   PathOf(before)));
        }
    }

    Faults& _faults;
    std::vector<ItemTemplate> _items;
    std::map<const BaseItemScript*, std::string> _paths;
    // The starts of the walks: first the items that nothing leads to, then the rest by id.
    std::vector<const BaseItemScript*> _firstSteps;
    // Kept from one walk to the next, so that each loop is reported once.
    std::set<const BaseItemScript*> _inReportedLoop;
};

// Levels

bool IsSwitchedOn(const SceneObject& object) {
    // Reads each object's own switch up to the root; one that is off anywhere above switches off
    // what is below it.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (!at->IsActiveSelf())
            return false;
    }
    return true;
}

std::string GroundNames(GroundType types) {
    // None has no bit of its own, so the loop below would give it an empty name.
    if (types == GroundType::None)
        return NameOf(types);
    std::string names;
    // Tries one bit at a time, with DecoArchway as the last. A ground type with a higher bit would
    // go unnamed here until this bound is raised.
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
    // The root adds nothing to the path, so paths begin with the name of its child.
    if (!parent)
        return {};
    int index = 0;
    for (const SceneObject* sibling : parent->Children()) {
        if (sibling->Name() == object.Name())
            ++index;
        // Stops at the object itself, so the count is its place among siblings of its name; the
        // first gets no suffix.
        if (sibling == &object)
            break;
    }
    return FieldPath(*parent) + "/" + object.Name() + (index > 1 ? Format("#{0}", index) : "");
}

std::string CellText(Vector2Int cell) {
    return Format("{0} {1}", cell.x, cell.y);
}

// Checks the items placed in one level. It holds that level's cells, so each level needs a new
// one.
class LevelCheck {
public:
    LevelCheck(std::string file, Faults& faults) : _file(std::move(file)), _faults(faults) {}

    void Run(const GameLevel& level) {
        // The land must lie before any item is placed. Without a world there are no cells, and an
        // item that covers any is reported as off the land.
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
        // The area that laid the cell, read for the item that it is kept for and for its name in
        // faults.
        const UnlockArea* area = nullptr;
        // The item that has taken the cell, null while it is free.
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
            // Cells and squares are paired by position. Cells beyond the end of the list count as
            // part of the area: with 6 cells and 4 squares, the last two are laid. The whole entry
            // is replaced, which loses no item because none is placed yet.
            if (i >= area.containedSquares.size() || area.containedSquares[i])
                _cells[cells[i]] = {area.groundTypes, &area, nullptr};
        }
    }

    // Reports the first fault of an item and stops there. Such an item takes no cells, so it
    // causes no further faults for the items after it.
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
            // Compares ids, since what is asked is whether the two are of one kind, not whether
            // they are the same object.
            if (at.area->onlyAllowedItem && at.area->onlyAllowedItem->uniqueId != item.uniqueId)
                return _faults.Add(_file, field,
                                   Format("the cell {0} is kept for {1} by {2}", CellText(cell),
                                          at.area->onlyAllowedItem->Owner().Name(), FieldPath(at.area->Owner())));
            if (at.item)
                return _faults.Add(_file, field,
                                   Format("the cell {0} is taken by {1}", CellText(cell), FieldPath(at.item->Owner())));
        }
        // A second pass, so that cells are taken only once all of them have passed. An item two
        // cells wide with one cell off the land takes neither.
        for (const Vector2Int cell : item.GetGridRect().Cells())
            _cells[cell].item = &item;
    }

    std::string _file;
    Faults& _faults;
    struct CellOrder {
        // The map needs an order for its keys: by x, then by y, so 1 5 comes before 2 0.
        bool operator()(Vector2Int a, Vector2Int b) const { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
    };
    std::map<Vector2Int, Cell, CellOrder> _cells;
};

} // namespace

std::vector<std::string> BoardContentCheck::Faults(ContentLibrary& content, const ContentFiles& files) {
    ::Faults faults;
    ItemCheck(content, files, faults).Run();
    for (const std::string& path : files.List(SceneFolder)) {
        // Cuts off the folder and its slash, so "Scenes/Farm" is built as "Farm". The scene lives
        // for one turn of the loop, which is enough because faults keep text and no pointers into
        // it.
        const std::unique_ptr<SceneObject> roots = content.BuildScene(path.substr(SceneFolder.size() + 1));
        for (const GameLevel* level : roots->GetComponentsInChildren<GameLevel>(Include::Inactive))
            LevelCheck(path, faults).Run(*level);
    }
    return faults.Take();
}
