/*
 * Checks which content Content::ReleaseUnused lets go and what becomes of it afterwards. The
 * fixture builds a small web of gadgets and templates, scenes and Refs hold parts of it, and a
 * release then runs over frames as an AsyncOperation. Gadgets log their loading and unloading,
 * which shows the order as well as the fact. A released asset keeps its address, so a later load
 * must revive the same object.
 */
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/content/Asset.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/SceneManager.h"
#include "support/engine/EngineTest.h"

#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes when it is loaded and unloaded, in a log that outlives a game.
struct Gadget : Asset {
    // Static, so entries also pass from one test to the next; the fixture clears it at the start,
    // and tests clear it again to look at one stage alone.
    static inline std::vector<std::string> Log;

    void OnLoaded() override { Log.push_back("loaded " + Name()); }
    void OnUnloaded() override { Log.push_back("unloaded " + Name()); }

    // A release follows this described pointer: Kit/B stays for as long as Kit/A is in use.
    Gadget* next = nullptr;
    Ref<SceneObject> prop;
};

struct Holder : Component {
    // A described pointer in a live scene counts as use. A bare pointer in a test's own local
    // variable does not.
    Gadget* gadget = nullptr;
    Ref<SceneObject> prop;
};

DESCRIBE(Gadget).Field("next", &Gadget::next).Field("prop", &Gadget::prop);
DESCRIBE(Holder).Field("gadget", &Holder::gadget).Field("prop", &Holder::prop);

class ReleaseTest : public EngineTest {
protected:
    // Level's shelf holds Kit/A and Kit/Worn, and Kit/A in turn holds Kit/B and Kit/Prop. Nothing
    // here refers to the other entries, so each test decides what keeps them.
    ReleaseTest() {
        Gadget::Log.clear();
        for (const char* name : {"B", "Taken", "Spare", "Referred"})
            AddContent(Format("Kit/{0}", name), R"({ "$type": "Gadget" })");
        AddContent("Kit/A", R"({ "$type": "Gadget", "next": "Kit/B", "prop": "Kit/Prop" })");
        for (const char* name : {"Prop", "Held", "Dropped", "Worn"})
            AddContent(Format("Kit/{0}", name), "{}");
        AddContent("Scenes/Level", R"({ "/Shelf": { "Holder": { "gadget": "Kit/A", "prop": "Kit/Worn" } } })");
        AddContent("Scenes/Empty", "{}");
    }

    // FindLoaded only looks; loading the path here would bring back the very thing whose absence
    // is being checked.
    bool IsLoaded(const std::string& path) const { return engine->GetContent().FindLoaded(path) != nullptr; }

    // Keeps the order of the given paths, so the expected lists follow the argument and not the
    // order of loading.
    std::vector<std::string> Loaded(std::initializer_list<const char*> paths) const {
        std::vector<std::string> loaded;
        for (const char* path : paths) {
            if (IsLoaded(path))
                loaded.emplace_back(path);
        }
        return loaded;
    }

    /// Runs frames until the operation is done, and gives its progress after each.
    std::vector<float> Follow(const AsyncOperation& operation) {
        // The progress before the first frame is included, so the list is never empty.
        std::vector<float> progress{operation.Progress()};
        // The limit of 100 frames turns an operation that never ends into a failed expectation
        // instead of a hang.
        for (int frame = 0; frame < 100 && !operation.IsDone(); ++frame) {
            RunFrames();
            progress.push_back(operation.Progress());
        }
        EXPECT_TRUE(operation.IsDone());
        return progress;
    }
};

TEST_F(ReleaseTest, WhatTheScenesCodeAndRefsUseStaysAndTheRestGoes) {
    SceneManager::Load("Level", SceneManager::LoadMode::Single);
    // An asset fetched with Load<Gadget> counts as used by code from then on, even though the
    // result is dropped. A template does not: Kit/Held stays only because of its Ref.
    Content::Load<Gadget>("Kit/Taken");
    const Ref<SceneObject> held = &Content::Load<SceneObject>("Kit/Held");
    Content::Find<SceneObject>("Kit/Dropped");
    // Reads a path as a Gadget* field would be read. That alone does not count as use, so
    // Kit/Spare goes, while the Ref to Kit/Referred keeps it.
    const auto read = [&](const char* path) {
        return engine->GetContent().ReadValue(TypeOf<Gadget*>(), Json(path), "a test").Get<Gadget*>();
    };
    read("Kit/Spare");
    const Ref<Gadget> referred = read("Kit/Referred");
    const Gadget* const gadget = SceneManager::FindFirst<Holder>()->gadget;
    // Drops the "loaded" entries, so that the log shows the release alone.
    Gadget::Log.clear();

    Follow(Content::ReleaseUnused());
    EXPECT_THAT(Loaded({"Kit/A", "Kit/B", "Kit/Prop", "Kit/Worn", "Kit/Taken", "Kit/Held", "Kit/Referred",
                        "Kit/Dropped", "Kit/Spare"}),
                ElementsAre("Kit/A", "Kit/B", "Kit/Prop", "Kit/Worn", "Kit/Taken", "Kit/Held", "Kit/Referred"));
    EXPECT_THAT(Gadget::Log, ElementsAre("unloaded Spare"));

    // Once the level is gone, so is what only it used. An asset's memory stays, since code may still hold it.
    SceneManager::Load("Empty", SceneManager::LoadMode::Single);
    Gadget::Log.clear();
    Follow(Content::ReleaseUnused());
    EXPECT_THAT(Loaded({"Kit/A", "Kit/B", "Kit/Prop", "Kit/Worn", "Kit/Taken", "Kit/Held"}),
                ElementsAre("Kit/Taken", "Kit/Held"));
    EXPECT_THAT(Gadget::Log, ElementsAre("unloaded B", "unloaded A"));
    EXPECT_TRUE(held);
    // The Ref remembers that it was set, although its target has been released and it now tests as
    // false. Reading it at all relies on the gadget's memory still being there.
    EXPECT_TRUE(gadget->prop.WasSet());
    EXPECT_FALSE(gadget->prop);

    // On its next use a released asset comes back as itself, read afresh, so that whoever held on to it sees it too.
    EXPECT_EQ(&Content::Load<Gadget>("Kit/A"), gadget);
    // Kit/B comes first because what an asset refers to is loaded before its own OnLoaded is
    // called.
    EXPECT_THAT(Gadget::Log, ElementsAre("unloaded B", "unloaded A", "loaded B", "loaded A"));
    EXPECT_TRUE(Ref(gadget));
    EXPECT_TRUE(gadget->prop);
    EXPECT_EQ(gadget->next, &Content::Load<Gadget>("Kit/B"));
}

TEST_F(ReleaseTest, AnAssetWrittenInPlaceComesBackAsItselfWithTheSceneThatHoldsIt) {
    // This gadget has no path of its own; it belongs to the place in the scene where it is
    // written.
    AddContent("Scenes/Inline", R"({ "/Shelf": { "Holder": { "gadget": { "$type": "Gadget", "$name": "Own" } } } })");
    SceneManager::Load("Inline", SceneManager::LoadMode::Single);
    const Gadget* const first = SceneManager::FindFirst<Holder>()->gadget;
    SceneManager::Load("Empty", SceneManager::LoadMode::Single);
    Follow(Content::ReleaseUnused());

    SceneManager::Load("Inline", SceneManager::LoadMode::Single);

    // Loading the scene again revives the object at the old address, with a second "loaded Own" in
    // the log.
    EXPECT_EQ(SceneManager::FindFirst<Holder>()->gadget, first);
    EXPECT_THAT(Gadget::Log, ElementsAre("loaded Own", "unloaded Own", "loaded Own"));
}

TEST_F(ReleaseTest, AReleasedAssetThatFailsToComeBackStaysReleasedAndWhole) {
    // ReadValue rather than Load, since Load would count as use and the gadget would never be
    // released.
    const Gadget* const gadget =
        engine->GetContent().ReadValue(TypeOf<Gadget*>(), Json("Kit/A"), "a test").Get<Gadget*>();
    Follow(Content::ReleaseUnused());
    ASSERT_FALSE(Ref(gadget));

    // Replaces the text under the same path, so the attempt to revive Kit/A fails on a gadget that
    // does not exist.
    AddContent("Kit/A", R"({ "$type": "Gadget", "next": "Kit/Missing" })");
    EXPECT_THROW(Content::Find<Gadget>("Kit/A"), ContentError);
    // The failed load must neither mark the old object as live nor wipe it: it keeps its name and
    // still does not count as loaded.
    EXPECT_FALSE(Ref(gadget));
    EXPECT_EQ(gadget->Name(), "A");
    EXPECT_FALSE(engine->GetContent().FindLoaded("Kit/A"));
}

TEST_F(ReleaseTest, ARefToAnyPartOfATemplateKeepsItButOneFromInsideDoesNot) {
    // Left refers to Right inside one template. If such a reference counted, the template would
    // hold itself and could never go.
    AddContent("Kit/Pair", R"({ "/Left": { "Holder": { "prop": "@../Right" } }, "/Right": {} })");
    AddContent("Scenes/Pairs", R"({ "/User": { "Holder": { "prop": "Kit/Pair" } } })");
    SceneManager::Load("Pairs", SceneManager::LoadMode::Single);
    Follow(Content::ReleaseUnused());
    EXPECT_TRUE(IsLoaded("Kit/Pair"));

    // Taken while the scene still holds the template. Once the scene is replaced, this Ref to a
    // mere child is all that keeps the whole of Kit/Pair.
    Ref<SceneObject> right = &Content::Load<SceneObject>("Kit/Pair").Child(1);
    SceneManager::Load("Empty", SceneManager::LoadMode::Single);
    Follow(Content::ReleaseUnused());
    EXPECT_TRUE(IsLoaded("Kit/Pair"));

    right = nullptr;
    Follow(Content::ReleaseUnused());
    EXPECT_FALSE(IsLoaded("Kit/Pair"));
}

// Each request would walk all content, and two windows ask at once on every change of level.
TEST_F(ReleaseTest, RequestsInARowShareOneReleaseButOneAfterAnUnloadLooksAgain) {
    // Level is added to Empty, so that a scene remains when Level is unloaded.
    SceneManager::Load("Empty", SceneManager::LoadMode::Single);
    SceneManager::Load("Level", SceneManager::LoadMode::Additive);
    const AsyncOperation first = Content::ReleaseUnused();
    EXPECT_EQ(Content::ReleaseUnused(), first);

    const AsyncOperation unloading = SceneManager::UnloadAsync(SceneManager::Find("Level"));
    // The first release was asked for while Level was still there, so joining it could miss what
    // the unloading sets free. Kit/A being gone at the end shows that the second one looked after
    // the unload.
    const AsyncOperation afterUnload = Content::ReleaseUnused();
    EXPECT_NE(afterUnload, first);
    EXPECT_EQ(Content::ReleaseUnused(), afterUnload);
    Follow(afterUnload);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(unloading.IsDone());
    EXPECT_FALSE(IsLoaded("Kit/A"));

    // One that is over is not joined.
    Content::Load<SceneObject>("Kit/Dropped");
    Follow(Content::ReleaseUnused());
    EXPECT_FALSE(IsLoaded("Kit/Dropped"));
}

TEST_F(ReleaseTest, LoadingUnloadingAndReleasingReportProgressAsTheyGo) {
    std::string level = "{";
    // 200 shelves share 40 props, P0 to P39, each used five times. Doubled braces give single ones
    // in the result, so shelf 41 adds: , "/Shelf41": { "Holder": { "prop": "Props/P1" } }.
    for (int i = 0; i < 200; ++i) {
        const std::string prop = Format("Props/P{0}", i % 40);
        AddContent(prop, "{}");
        level += Format(R"({0}"/Shelf{1}": {{ "Holder": {{ "prop": "{2}" }} }})", i ? ", " : "", i, prop);
    }
    AddContent("Scenes/Big", level + "}");
    SceneManager::Load("Empty", SceneManager::LoadMode::Single);

    // Progress must start at 0, end at 1, never fall, and show at least one value in between, so
    // the work has to span several frames.
    const auto expectGradual = [](const std::vector<float>& progress) {
        SCOPED_TRACE(testing::PrintToString(progress));
        EXPECT_EQ(progress.front(), 0);
        EXPECT_EQ(progress.back(), 1);
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_TRUE(std::ranges::any_of(progress, [](float share) { return share > 0 && share < 1; }));
    };
    expectGradual(Follow(SceneManager::LoadAsync("Big", SceneManager::LoadMode::Additive)));
    // An assertion, since the next line reads through the result.
    ASSERT_TRUE(SceneManager::Find("Big"));
    EXPECT_EQ(SceneManager::Find("Big")->RootCount(), 200u);

    expectGradual(Follow(SceneManager::UnloadAsync(SceneManager::Find("Big"))));
    EXPECT_FALSE(SceneManager::Find("Big"));
    expectGradual(Follow(Content::ReleaseUnused()));
    EXPECT_FALSE(IsLoaded("Props/P0"));
    EXPECT_FALSE(IsLoaded("Props/P39"));
}

TEST_F(ReleaseTest, TheEndOfAGameInGoodOrderUnloadsEveryAsset) {
    Content::Load<Gadget>("Kit/A");
    Gadget::Log.clear();
    // Shutdown unloads even what code took with Load, which a release would have kept.
    engine->Shutdown();
    EXPECT_THAT(Gadget::Log, ElementsAre("unloaded B", "unloaded A"));

    // Dropping a game as a crash would calls nothing.
    RestartEngine();
    Content::Load<Gadget>("Kit/B");
    Gadget::Log.clear();
    // Drops the running engine without Shutdown while Kit/B is still loaded.
    RestartEngine();
    EXPECT_THAT(Gadget::Log, IsEmpty());
}

} // namespace
