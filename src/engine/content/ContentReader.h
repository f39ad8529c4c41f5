/*
 * Builds live data from parsed JSON through three entry points: a scene object from a blueprint,
 * the fields of an asset, or one boxed value. The private readers work on a type description
 * paired with an untyped pointer, so one set of them can serve many classes. They share the
 * reader's state, which names the file at hand, the steps and the current object, so one reader
 * belongs to one load at a time.
 */
#pragma once

#include "core/reflection/Value.h"
#include "engine/content/Blueprint.h"

#include <unordered_map>

class Asset;
class ContentLibrary;
class SceneObject;
struct BoundCall;

/// `object` if it is of that class; else, for a scene object, its first component that is; else none.
Value SelectAs(Object* object, const TypeInfo& type);

/// Fills described classes from the JSON of one file, checking every value against its field.
class ContentReader {
public:
    ContentReader(ContentLibrary& library, std::string file)
        : _library(library), _loading(file), _file(std::move(file)) {}

    void ReadObject(const Blueprint& blueprint, SceneObject& root);
    void ReadAsset(const FieldValues& fields);
    Value ReadBoxed(const TypeInfo& type, const Json& json);

private:
    class Step;

    void BuildShape(const Blueprint& blueprint, SceneObject& object);
    void ReadSetting(const std::string& name, const Json& json, SceneObject& object);
    void ReadComponents(SceneObject& object);
    void ReadFields(Object& object, const FieldValues& fields);

    // `type` must describe exactly what `instance` points at: the pointer is untyped, so the
    // compiler cannot catch a mismatch.
    void Read(const TypeInfo& type, void* instance, const Json& json);
    template <class T>
    T ReadAs(const Json& json);
    void ReadScalar(const TypeInfo& type, void* instance, const Json& json);
    template <class Integer>
    Integer ReadInteger(const Json& json);
    double ReadNumber(const Json& json);
    std::string ReadText(const Json& json);
    TimeSpan ReadTimeSpan(const Json& json);
    int ReadEnumerator(const TypeInfo& type, const Json& json);
    void ReadFromText(const TypeInfo& type, void* instance, const Json& json);
    void ReadContainer(const TypeInfo& type, void* container, const Json& json);
    void ReadClass(const TypeInfo& type, void* instance, const Json& json);
    void ReadRecord(const TypeInfo& type, void* instance, const Json& json);
    void ReadField(const TypeInfo& type, void* instance, const std::string& name, const Json& json);
    void CheckRequired(const TypeInfo& type, const void* instance);
    void ReadCall(BoundCall& call, const Json& json);
    Value ReadShared(const TypeInfo& type, const Json& json);
    Value ReadAny(const Json& json);
    Value ReadReference(const TypeInfo& type, const Json& json);
    Value ReadAssetInPlace(const TypeInfo& type, const Json& json);
    Object* FindLocal(const std::string& reference);
    const TypeInfo& ClassNamed(const std::string& name, const TypeInfo& base);
    const TypeInfo& ClassOf(const Json& json, const TypeInfo& base);

    // Neither of these returns, so a reader that owes its caller a value may end in such a call.
    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void FailExpected(std::string_view what, const Json& json) const;

    // Held by reference, so the library has to outlive the reader.
    ContentLibrary& _library;
    // Must stay declared before `_file`: members are initialised in this order, and the
    // constructor copies the name here before moving it into `_file`.
    std::string _loading;
    /// The file that gave the value being read: `_loading`, or one that it extends.
    std::string _file;
    std::vector<std::string> _steps;
    SceneObject* _object = nullptr;
    // Both pointers are borrowed, so an entry keeps neither its object nor its blueprint alive.
    std::unordered_map<const SceneObject*, const Blueprint*> _blueprints;
};
