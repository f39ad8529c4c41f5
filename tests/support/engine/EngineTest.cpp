/*
 * Starts an engine on layered content folders and steps it in frames of a sixtieth of a second.
 * Spawning goes through the content system: the json becomes a content file, which is loaded and
 * then cloned.
 */
#include "support/engine/EngineTest.h"

#include "core/text/Format.h"
#include "engine/Screen.h"
#include "support/TestPaths.h"

EngineTest::EngineTest() {
    files.AddFolder(SourcePath("content"));
    files.AddFolder(SourcePath("tests/content"));
    Screen::SetSize(1280, 720);
    RestartEngine();
}

EngineTest::~EngineTest() = default;

void EngineTest::AddContent(const std::string& path, std::string json) {
    files.Add(path + ".json", std::move(json));
}

SceneObject& EngineTest::Spawn(std::string json, SceneObject* parent) {
    // A fresh path for each spawn keeps Load from finding an object that earlier json made.
    const std::string path = Format("Spawned/Object{0}", ++_spawned);
    AddContent(path, std::move(json));
    return *Instantiate(&Content::Load<SceneObject>(path), parent);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        platform.clock.Advance(TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 60));
        engine->RunFrame(FrameSeconds);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds up, so at least the time asked for passes: 0.02 seconds is 1.2 frames and runs 2.
    RunFrames(static_cast<int>(std::ceil(seconds / FrameSeconds)));
}

void EngineTest::RestartEngine() {
    // Without this, the new engine would be built while the old one still exists, as the
    // assignment destroys the old one last.
    engine.reset();
    engine = std::make_unique<Engine>(files);
}
