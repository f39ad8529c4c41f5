/*
 * Loads the whole content folder through an engine and runs its own check, then walks the
 * reflection data of each described field to find types that have no description. Both tests
 * collect what they find and expect the list to be empty, so one failure shows all the problems at
 * once.
 */
#include "core/reflection/Value.h"
#include "engine/Engine.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "support/TestPaths.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace {

/// The classes and enumerations inside `type` that lack a description.
void FindUndescribed(const TypeInfo& type, const std::string& holder, std::vector<std::string>& found) {
    // Primitive kinds need no description; only a class or an enumeration can be reported here.
    if ((type.kind == TypeKind::Class || type.kind == TypeKind::Enum) && !type.isDescribed)
        found.push_back(holder + ": " + type.FullName());
    // The walk ends at a pointer, so the type it points to is not checked on behalf of this field.
    if (type.kind == TypeKind::Reference || type.kind == TypeKind::Shared)
        return;
    // Containers are followed through their parts, so a map from an enumeration to a list of
    // records has the enumeration, the list and then the record checked.
    for (const TypeGetter part : {type.key, type.element}) {
        if (part)
            FindUndescribed(part(), holder, found);
    }
}

} // namespace

TEST(Program, AllContentLoads) {
    const TestPlatform platform;
    ContentFiles files;
    files.AddFolder(SourcePath("content"));

    EXPECT_THAT(Engine(files).GetContent().CheckAll(), testing::IsEmpty());
}

TEST(Program, EveryDescribedFieldCanBeLoadedAndCloned) {
    std::vector<std::string> undescribed;
    for (const TypeInfo* type : TypeInfo::All()) {
        for (const FieldInfo& field : type->ownFields)
            FindUndescribed(field.type(), type->FullName() + "." + field.name, undescribed);
    }
    EXPECT_THAT(undescribed, testing::IsEmpty());
}
