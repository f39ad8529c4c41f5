#pragma once

#include "core/reflection/Value.h"
#include "engine/scene/AsyncOperation.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Faulty or missing content. The message is one line that names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The running game's templates and assets, by their path in the content folder, without the extension.
/// `T` is an asset class, `SceneObject`, or a component on a template's root.
/// An asset that code asks for here is kept for the rest of the game, since code holds it by plain pointer.
namespace Content {

Value Find(std::string_view path, const TypeInfo& type);
/// Releases, a few a frame, the templates and assets that nothing uses any more. Used are those that the described
/// fields of the objects in the scenes reach, the assets that code asked for, what a `Ref` from outside the content
/// holds, and whatever these reach in turn. A released template is freed and is read again on its next use.
AsyncOperation ReleaseUnused();
/// The paths under a folder and its sub-folders, in order, without the abstract templates.
std::vector<std::string> List(std::string_view folder);
[[noreturn]] void ThrowNotFound(std::string_view path, const TypeInfo& type);

/// Null if there is nothing of that class at that path. Throws if the file is faulty.
template <class T>
T* Find(std::string_view path) {
    return Find(path, TypeOf<T>()).template As<T>();
}

/// Throws if there is nothing of that class at that path.
template <class T>
T& Load(std::string_view path) {
    T* found = Find<T>(path);
    if (!found)
        ThrowNotFound(path, TypeOf<T>());
    return *found;
}

/// Everything of that class under a folder, in the order of the paths.
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> all;
    for (const std::string& path : List(folder)) {
        if (T* found = Find<T>(path))
            all.push_back(found);
    }
    return all;
}

} // namespace Content
