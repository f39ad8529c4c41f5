#pragma once

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/Component.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

/// A running engine with no scene loaded. It sees the game's content, with "tests/content" laid over it.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Adds a content file, or hides one that has not been loaded yet.
    void AddContent(const std::string& path, std::string json);
    /// Clones the object that `json` describes into the active scene.
    SceneObject& Spawn(std::string json, SceneObject* parent = nullptr);
    /// The same, giving its first component of that class.
    template <class T>
    T& Spawn(std::string json, SceneObject* parent = nullptr) {
        const Ref<T> component = Spawn(std::move(json), parent).GetComponentInChildren<T>(Include::Inactive);
        return *component;
    }

    /// The device clock runs along with the frames.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Ends the game and starts a new one on the same data folder.
    void RestartEngine();

    TestPlatform platform;
    ContentFiles files;
    std::unique_ptr<Engine> engine;

private:
    int _spawned = 0;
};
