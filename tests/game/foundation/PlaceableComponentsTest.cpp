#include "core/reflection/TypeInfo.h"
#include "engine/scene/Component.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using testing::IsEmpty;

namespace {

/// Every key of every object in the JSON files under the folder, without a "#2" that makes it a second one.
void AddKeys(const fs::path& folder, std::set<std::string>& keys) {
    const auto walk = [&keys](const auto& self, const nlohmann::json& node) -> void {
        if (node.is_array()) {
            for (const auto& element : node)
                self(self, element);
        } else if (node.is_object()) {
            for (const auto& [key, value] : node.items()) {
                keys.insert(key.substr(0, key.find('#')));
                self(self, value);
            }
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        walk(walk, nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    }
}

/// The first group of each match of the pattern in the C++ files under the folder.
std::set<std::string> NamesInCode(const fs::path& folder, const std::regex& pattern) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".h" && file.extension() != ".cpp")
            continue;
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
             ++match)
            names.insert((*match)[1].str());
    }
    return names;
}

} // namespace

// A component that a designer can place is a described component class that content can create, except:
// - a base of other described classes, which is placed through them (Component, Graphic, DebugMenuItem);
// - one that the game's code adds to an object itself, since content has no say in it;
// - the tests' own classes.
// Each of the others must be placed in content/, or in tests/content/ where play has no place for it.
TEST(PlaceableComponentsTest, EveryPlaceableComponentIsPlacedSomewhere) {
    std::set<std::string> keys;
    AddKeys(SourcePath("content"), keys);
    AddKeys(SourcePath("tests/content"), keys);
    const std::set<std::string> addedByCode =
        NamesInCode(SourcePath("src"), std::regex(R"(AddComponent<(?:\w+::)*(\w+)>)"));
    const std::set<std::string> testClasses =
        NamesInCode(SourcePath("tests"), std::regex(R"((?:class|struct) (\w+)(?: final)? : )"));

    const std::vector<const TypeInfo*> types = TypeInfo::All();
    const TypeInfo& component = TypeInfo::Of(typeid(Component));
    const auto isBase = [&types](const TypeInfo& base) {
        return std::ranges::any_of(types, [&base](const TypeInfo* other) { return other != &base && other->Is(base); });
    };
    std::vector<std::string> unplaced;
    int placeable = 0;
    for (const TypeInfo* type : types) {
        const std::string& name = type->Name();
        if (!type->Is(component) || !type->operations.create || isBase(*type) || addedByCode.contains(name) ||
            testClasses.contains(name))
            continue;
        ++placeable;
        if (!keys.contains(name))
            unplaced.push_back(type->FullName());
    }
    EXPECT_GE(placeable, 300);
    EXPECT_THAT(unplaced, IsEmpty());
}
