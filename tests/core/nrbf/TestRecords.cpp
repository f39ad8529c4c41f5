/*
 * Describes the records of the serializer tests to the reflection system and builds one richly
 * filled Everything. The second half holds the classes that occur in the sample files. Nothing
 * refers to those structs by their C++ names from outside, so the reader finds them by the text
 * passed to Named and fills them by the field names. These strings are therefore part of the file
 * format, while the struct names can change freely.
 */
#include "TestRecords.h"

#include "core/reflection/Describe.h"

namespace TestRecords {

DESCRIBE_ENUM(Flavour, Plain, Sweet, Sour);
// ValueRecord lets this be saved although it is not described with DESCRIBE_SAVED: MakeEverything
// puts one into a typed field and another into the untyped list.
DESCRIBE(RecipeId)
    .Named("RecipeId")
    .ValueRecord()
    .Field("parentRecipeSetName", &RecipeId::parentRecipeSetName)
    .Field("recipeIndex", &RecipeId::recipeIndex)
    .Field("recipeName", &RecipeId::recipeName);
// `cached` is described but flagged NotSaved, so it is known to reflection yet comes back from a
// stream with its default.
DESCRIBE_SAVED(Dish)
    .Field("servings", &Dish::servings)
    .Field("cached", &Dish::cached, FieldFlags::NotSaved)
    .Field("side", &Dish::side);
// Lists only its own field, as those of Dish are inherited.
DESCRIBE_SAVED(Soup).Field("hot", &Soup::hot);
// Every field of the struct appears here, in the order of declaration. A field added to the struct
// needs a line here too before it can be saved.
DESCRIBE_SAVED(Everything)
    .Field("flag", &Everything::flag)
    .Field("byte", &Everything::byte)
    .Field("number", &Everything::number)
    .Field("natural", &Everything::natural)
    .Field("big", &Everything::big)
    .Field("single", &Everything::single)
    .Field("precise", &Everything::precise)
    .Field("text", &Everything::text)
    .Field("price", &Everything::price)
    .Field("date", &Everything::date)
    .Field("moment", &Everything::moment)
    .Field("span", &Everything::span)
    .Field("flavour", &Everything::flavour)
    .Field("recipe", &Everything::recipe)
    .Field("some", &Everything::some)
    .Field("none", &Everything::none)
    .Field("texts", &Everything::texts)
    .Field("startsFilled", &Everything::startsFilled)
    .Field("gaps", &Everything::gaps)
    .Field("flags", &Everything::flags)
    .Field("rows", &Everything::rows)
    .Field("queue", &Everything::queue)
    .Field("set", &Everything::set)
    .Field("emptySet", &Everything::emptySet)
    .Field("nested", &Everything::nested)
    .Field("pairs", &Everything::pairs)
    .Field("slots", &Everything::slots)
    .Field("dishes", &Everything::dishes)
    .Field("untyped", &Everything::untyped);

// The soup is reachable by three ways: as the first dish, as the side of the second, and in the
// "record" slot. Tests use this to check that sharing survives a copy.
std::shared_ptr<Everything> MakeEverything() {
    const auto soup = std::make_shared<Soup>();
    soup->servings = 4;
    // Differs from the default of 0, so a test can tell whether the unsaved field was wrongly
    // carried over.
    soup->cached = 99;
    soup->hot = true;
    const auto dish = std::make_shared<Dish>();
    dish->side = soup;
    // The accented letter takes two bytes in UTF-8, so a length counted in characters would be
    // wrong.
    const RecipeId recipe{"Stove", 2, "Crêpe"};
    // Both parts of the offset carry the minus sign: five and a half hours behind.
    const DateTimeOffset moment(DateTime(2026, 3, 5, 6, 30), TimeSpan(-5, -30, 0));

    // Values sit at edges where a serializer can slip. `natural` exceeds the signed 32-bit range,
    // and `text` is longer than 127 bytes, so its length prefix needs a second byte. `some` holds
    // 0, which must not turn into an absent value. `startsFilled` is emptied although it begins as
    // {1, 2}, so a reader has to replace the contents instead of keeping or extending them. `rows`
    // includes an empty row, and `dishes` a null. `none` and `emptySet` are not set here and stay
    // empty.
    return std::make_shared<Everything>(Everything{
        .flag = true,
        .byte = 200,
        .number = -7,
        .natural = 4'000'000'000,
        .big = INT64_MIN,
        .single = 0.1f,
        .precise = 1e-300,
        .text = std::string(300, 'x'),
        .price = Decimal(-199, 2),
        .date = DateTime::Utc(2026, 3, 5),
        .moment = moment,
        .span = TimeSpan(-1),
        .flavour = Flavour::Sour,
        .recipe = recipe,
        .some = 0,
        .texts = {"a", "", "a"},
        .startsFilled = {},
        .gaps = {1, std::nullopt},
        .flags = {true, false, true},
        .rows = {{1, 2}, {}},
        .queue = {Flavour::Sweet, Flavour::Plain},
        .set = {"z", "a"},
        .nested = {{Flavour::Sweet, {{"sugar", 1.5f}}}, {Flavour::Plain, {}}},
        .pairs = {{7, {{1LL << 40, -1}}}},
        .slots = std::make_shared<OrderedMap<std::string, Value>>(
            OrderedMap<std::string, Value>{{"null", {}},
                                           {"float", Value::Of(2.5f)},
                                           {"int", Value::Of(3)},
                                           {"record", soup},
                                           {"enum", Value::Of(Flavour::Sour)}}),
        .dishes = {soup, dish, nullptr},
        .untyped = {Value::Of("text"), Value::Of(recipe), Value::Of(moment), Value::Of(Decimal(5, 1))},
    });
}

namespace {

using Slots = OrderedMap<std::string, Value>;

struct GameData {
    std::string savedGameDataVersion;
    OrderedSet<int> validLevelFiles;
    // Values in a Slots map are untyped, so each record in it is created from the class name in
    // the stream.
    Slots globalPersistedObjects;
};
// "GameData", "ItemData" and "LevelData" do not contain "State". They stay known when a test
// renames "State" to "Stale", so known records then hold unknown ones.
DESCRIBE_SAVED(GameData)
    .Named("GameData")
    .Field("savedGameDataVersion", &GameData::savedGameDataVersion)
    .Field("validLevelFiles", &GameData::validLevelFiles)
    .Field("globalPersistedObjects", &GameData::globalPersistedObjects);

// Unlike the records in the header, these have no default values; the numbers are meant to come
// from the stream.
struct ItemData {
    int64_t instanceID;
    int prefabID;
    // Optional, so that a missing map stays distinct from an empty one.
    std::optional<Slots> componentData;
    int positionX;
    int positionZ;
};
DESCRIBE_SAVED(ItemData)
    .Named("ItemData")
    .Field("instanceID", &ItemData::instanceID)
    .Field("prefabID", &ItemData::prefabID)
    .Field("componentData", &ItemData::componentData)
    .Field("positionX", &ItemData::positionX)
    .Field("positionZ", &ItemData::positionZ);

struct LevelData {
    std::string savedGameDataVersion;
    int levelID;
    bool initialized;
    // The key has the same 64-bit type as `instanceID`, and the items are held by pointer, as in
    // Bubble.
    OrderedMap<int64_t, std::shared_ptr<ItemData>> items;
    Slots persistedObjects;
};
DESCRIBE_SAVED(LevelData)
    .Named("LevelData")
    .Field("savedGameDataVersion", &LevelData::savedGameDataVersion)
    .Field("levelID", &LevelData::levelID)
    .Field("initialized", &LevelData::initialized)
    .Field("items", &LevelData::items)
    .Field("persistedObjects", &LevelData::persistedObjects);

struct Time {
    TimeSpan skippedTime;
};
// The plus sign separates an enclosing class from the class nested in it, so this is StateType
// inside VirtualTimeManager.
DESCRIBE_SAVED(Time).Named("VirtualTimeManager+StateType").Field("skippedTime", &Time::skippedTime);

// Holds both kinds of time, one with an offset from UTC and one without.
struct Session {
    bool hasLoggedUser;
    int sessionNum;
    DateTimeOffset sessionStartTime;
    DateTime firstSessionStartTime;
};
DESCRIBE_SAVED(Session)
    .Named("SessionManagerState")
    .Field("hasLoggedUser", &Session::hasLoggedUser)
    .Field("sessionNum", &Session::sessionNum)
    .Field("sessionStartTime", &Session::sessionStartTime)
    .Field("firstSessionStartTime", &Session::firstSessionStartTime);

struct Ids {
    int currentID;
};
// The short struct name is local; only the registered name has to match the stream.
DESCRIBE_SAVED(Ids).Named("UniqueIDManagerState").Field("currentID", &Ids::currentID);

struct Wallet {
    int goldAmount;
    int dustAmount;
    int gemsAmount;
};
DESCRIBE_SAVED(Wallet)
    .Named("CurrencyManagerState")
    .Field("goldAmount", &Wallet::goldAmount)
    .Field("dustAmount", &Wallet::dustAmount)
    .Field("gemsAmount", &Wallet::gemsAmount);

struct Levels {
    std::vector<int> unlockedLevels;
};
DESCRIBE_SAVED(Levels).Named("LevelUnlockManagerState").Field("unlockedLevels", &Levels::unlockedLevels);

struct Stored {
    // A map with plain numbers on both sides, in contrast to the maps of records above.
    OrderedMap<int, int> storedItemCounts;
};
DESCRIBE_SAVED(Stored).Named("StoredItemManagerState").Field("storedItemCounts", &Stored::storedItemCounts);

struct Recipes {
    std::vector<RecipeId> pendingUnlockRecipeIds;
    // Needs the std::hash specialisation from the header. That hash uses the index alone, so
    // recipes of different sets with the same index collide and are told apart by operator==.
    OrderedSet<RecipeId> unlockedRecipeIds;
};
DESCRIBE_SAVED(Recipes)
    .Named("RecipeUnlockManager+StateType")
    .Field("pendingUnlockRecipeIds", &Recipes::pendingUnlockRecipeIds)
    .Field("unlockedRecipeIds", &Recipes::unlockedRecipeIds);

struct Bubble {
    // Items can nest: an item's component data may hold a Bubble, which holds further items.
    std::vector<std::shared_ptr<ItemData>> storedItems;
};
DESCRIBE_SAVED(Bubble).Named("ItemOverflowBubbleState").Field("storedItems", &Bubble::storedItems);

struct Renderer {
    float modelRotation;
};
DESCRIBE_SAVED(Renderer).Named("ItemRendererState").Field("modelRotation", &Renderer::modelRotation);

struct Harvest {
    int chargesReadyToCollect;
    int totalChargesCollected;
    // The field name states that the time is in UTC; the type itself carries no offset.
    DateTime nextCollectionTimeUTC;
};
DESCRIBE_SAVED(Harvest)
    .Named("HarvestableState")
    .Field("chargesReadyToCollect", &Harvest::chargesReadyToCollect)
    .Field("totalChargesCollected", &Harvest::totalChargesCollected)
    .Field("nextCollectionTimeUTC", &Harvest::nextCollectionTimeUTC);

// Mixes a list with plain members, so the class refers to another record for the list and keeps
// the rest in place.
struct Consumable {
    std::vector<int> dropItemIDs;
    int usesSoFar;
    bool readyToCollect;
    int energyOnConsume;
    int goldOnConsume;
    int gemsOnConsume;
    int expOnConsume;
};
DESCRIBE_SAVED(Consumable)
    .Named("ConsumableState")
    .Field("dropItemIDs", &Consumable::dropItemIDs)
    .Field("usesSoFar", &Consumable::usesSoFar)
    .Field("readyToCollect", &Consumable::readyToCollect)
    .Field("energyOnConsume", &Consumable::energyOnConsume)
    .Field("goldOnConsume", &Consumable::goldOnConsume)
    .Field("gemsOnConsume", &Consumable::gemsOnConsume)
    .Field("expOnConsume", &Consumable::expOnConsume);

} // namespace
} // namespace TestRecords
