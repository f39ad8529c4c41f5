/*
 * Checks two views that show a list held by a component: a progress bar that creeps along the
 * rows, and a list that reveals its rows with a delay. Both find their data by property paths in
 * the JSON, which lead to the MilestoneTrack on the same object or above it.
 */
#include "core/reflection/Describe.h"
#include "game/foundation/binding/GenericView.h"
#include "game/foundation/binding/Observable.h"
#include "game/foundation/binding/ProgressBar.h"
#include "game/menus/lists/DelayedPopulatingListView.h"
#include "support/engine/EngineTest.h"

struct MilestoneTrack : ObservableComponent {
    std::vector<int> goals{10, 20};
    // This is an index into goals, so -1 means that not even the first has been reached.
    int reached = -1;
    float towardsNext = 0.5f;
    // The bar writes this one; the other fields are its input.
    float shown = 0;
};

// The property paths in the templates name these fields, so each one they use has to be described
// here.
DESCRIBE(MilestoneTrack)
    .Field("goals", &MilestoneTrack::goals)
    .Field("reached", &MilestoneTrack::reached)
    .Field("towardsNext", &MilestoneTrack::towardsNext)
    .Field("shown", &MilestoneTrack::shown);

namespace {

class ListViewsTest : public EngineTest {
protected:
    ListViewsTest() {
        AddContent("Row", R"({ "RectTransform": { "size": [200, 50] }, "GenericView": { "property": "manual int" } })");
    }
};

TEST_F(ListViewsTest, TheBarCreepsAlongTheRowsAndFollowsANewList) {
    auto& track = Spawn<MilestoneTrack>(R"({ "Canvas": {}, "MilestoneTrack": {},
        "/Bar": { "Image": { "fill": "FromLeft" }, "ProgressBar": { "progressFill": "@." },
            "ListBasedProgressBarView": { "bar": "@.", "listView": "@Rows", "lerpSpeed": 1,
                "majorProgressProperty": "nearest MilestoneTrack.reached",
                "minorProgressProperty": "nearest MilestoneTrack.towardsNext",
                "displayedProgressProperty": "nearest MilestoneTrack.shown" } },
        "/Rows": { "RectTransform": { "size": [500, 50] }, "RowLayout": { "justify": "Start" },
            "ListView": { "property": "nearest MilestoneTrack.goals", "listParent": "@.", "viewPrefab": "Row" } } })");
    RunSeconds(0.4f);
    EXPECT_EQ(track.shown, 0);
    RunSeconds(1);
    // Rows are 200 wide, so the middle of the first lies at 100. Half way there is 50, and 50 of
    // the list's 500 is 0.1.
    EXPECT_FLOAT_EQ(track.GetComponentInChildren<ProgressBar>()->FillAmount(), 0.1f);

    track.goals = {7};
    track.reached = 0;
    // The fields are plain and announce nothing when assigned. Both are set before the raise, so
    // the views never react to the new list with the old index.
    track.RaisePropertyChanged("goals");
    RunSeconds(1.5f);
    const auto rows = track.GetComponentsInChildren<GenericViewBase>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetValue().Get<int>(), 7);
    EXPECT_EQ(track.shown, 1);
}

TEST_F(ListViewsTest, ADelayedListRevealsOneRowAtATime) {
    auto& list = Spawn<DelayedPopulatingListView>(R"({ "MilestoneTrack": {}, "/Placeholder": {},
        "DelayedPopulatingListView": { "listProperty": "nearest MilestoneTrack.goals", "listParent": "@", "viewPrefab": "Row" } })");
    bool ended = false;
    list.onEnd.SubscribeUnowned([&] { ended = true; });

    // The quarter second puts each check midway between two reveals. At 0.75, 1.25 and 1.75
    // seconds there are 0, 1 and 2 rows, and the end is announced only by 2.25. The 0 also shows
    // that the placeholder has been cleared.
    RunSeconds(0.25f);
    for (const int rows : {0, 1, 2}) {
        RunSeconds(0.5f);
        EXPECT_EQ(list.Owner().ChildCount(), rows);
    }
    EXPECT_FALSE(ended);
    RunSeconds(0.5f);
    EXPECT_TRUE(ended);
}

} // namespace
