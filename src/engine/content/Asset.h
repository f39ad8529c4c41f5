#pragma once

#include "core/object/Object.h"

#include <string>

/// Shared data that a designer sets. It is loaded once, lives until the game ends, and is held by plain pointer.
class Asset : public Object {
public:
    Asset() = default;

    /// The last part of its path, unless its file gives a "$name".
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string ToString() const override { return _name; }

protected:
    /// Once, when it and everything it refers to have been read. Throwing reports the asset as faulty content.
    virtual void OnLoaded() {}

private:
    friend class ContentLibrary;

    std::string _name;
};

/// A ".txt" file, as it is.
class TextAsset : public Asset {
public:
    std::string text;
};
