#pragma once

#include "core/object/Object.h"

#include <string>

/// Shared data that a designer sets, held by plain pointer. It is loaded on first use, and stays until the game
/// ends or until `Content::ReleaseUnused` finds nothing that uses it. A released asset is no longer found by its
/// path, and references to it turn false, but its memory lasts, since code may hold it still: when it is needed
/// again, the same object comes back, read afresh.
class Asset : public Object {
public:
    Asset() = default;

    /// The last part of its path, unless its file gives a "$name".
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string ToString() const override { return _name; }

protected:
    /// When it and everything it refers to have been read, and again each time it comes back after a release: the
    /// place to subscribe and to reset what it keeps while loaded. Throwing reports the asset as faulty content.
    virtual void OnLoaded() {}
    /// When it is released, and when the game ends in good order: the place to unsubscribe. It is not called when
    /// the game is dropped without an ending.
    virtual void OnUnloaded() {}

private:
    friend class ContentLibrary;

    std::string _name;
};

/// A ".txt" file, as it is.
class TextAsset : public Asset {
public:
    /// The whole contents of the file, as it is.
    std::string text;
};
