#pragma once

#include "core/containers/Array.h"
#include "core/containers/OrderedMap.h"
#include "core/containers/OrderedSet.h"
#include "core/maths/Decimal.h"
#include "core/reflection/Value.h"
#include "core/time/DateTimeOffset.h"

/// Saved records for the serializer's tests and its fuzzer. The classes of the sample files are in the `.cpp`.
namespace TestRecords {

enum class Flavour { Plain, Sweet, Sour };

struct RecipeId {
    std::string parentRecipeSetName;
    int recipeIndex = 0;
    std::string recipeName;

    bool operator==(const RecipeId&) const = default;
};

struct Dish {
    virtual ~Dish() = default;

    int servings = 1;
    int cached = 0;
    std::shared_ptr<Dish> side;
};

struct Soup : Dish {
    bool hot = false;
};

/// One field of every kind that can be saved.
struct Everything {
    bool flag = false;
    uint8_t byte = 0;
    int number = 0;
    uint32_t natural = 0;
    int64_t big = 0;
    float single = 0;
    double precise = 0;
    std::string text;
    Decimal price;
    DateTime date;
    DateTimeOffset moment;
    TimeSpan span;
    Flavour flavour = Flavour::Plain;
    RecipeId recipe;
    std::optional<int> some;
    std::optional<DateTime> none;
    std::vector<std::string> texts;
    std::vector<int> startsFilled{1, 2};
    std::vector<std::optional<int>> gaps;
    Array<bool> flags;
    Array<Array<int>> rows;
    std::deque<Flavour> queue;
    OrderedSet<std::string> set;
    OrderedSet<int> emptySet;
    OrderedMap<Flavour, OrderedMap<std::string, float>> nested;
    OrderedMap<int, std::vector<std::pair<int64_t, int>>> pairs;
    std::shared_ptr<OrderedMap<std::string, Value>> slots;
    std::vector<std::shared_ptr<Dish>> dishes;
    std::vector<Value> untyped;
};

/// No field has its default, save those that stand for "empty". The first dish is a soup that the second shares.
std::shared_ptr<Everything> MakeEverything();

} // namespace TestRecords

template <>
struct std::hash<TestRecords::RecipeId> {
    size_t operator()(const TestRecords::RecipeId& id) const { return id.recipeIndex; }
};
