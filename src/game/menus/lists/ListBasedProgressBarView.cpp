/*
 * Turns milestone progress into a fill that matches where the list's rows lie. `UpdateUI` works
 * out the target, and `OnUpdate` moves the displayed value towards it and passes that to the bar.
 */
#include "game/menus/lists/ListBasedProgressBarView.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/binding/ProgressBar.h"
#include "game/menus/lists/ListView.h"

#include <cmath>

DESCRIBE(ListBasedProgressBarView)
    .Field("bar", &ListBasedProgressBarView::bar)
    .Field("listView", &ListBasedProgressBarView::listView)
    .Field("lerpSpeed", &ListBasedProgressBarView::lerpSpeed)
    .Field("delayBeforeLerping", &ListBasedProgressBarView::delayBeforeLerping)
    .Field("majorProgressProperty", &ListBasedProgressBarView::majorProgressProperty)
    .Field("minorProgressProperty", &ListBasedProgressBarView::minorProgressProperty)
    .Field("displayedProgressProperty", &ListBasedProgressBarView::displayedProgressProperty);

float ListBasedProgressBarView::GetRelativePosition(const SceneObject& child, const RectTransform& parent) {
    // With a left edge at -100 and a width of 200, a child at 50 gives 0.75.
    return (child.LocalPosition().x - parent.LocalRect().x) / parent.Width();
}

void ListBasedProgressBarView::OnStart() {
    CodelessView::OnStart();
    if (listView)
        listView->Updated.Subscribe(this, [this] { StartRoutine(UpdateAfterLayout()); });
    // The target starts at the shown fill, so the bar rests until a new target is worked out.
    _progressTarget = displayedProgressProperty.GetValue<float>();
    _startTime = Time::UnscaledNow();
}

Routine ListBasedProgressBarView::UpdateAfterLayout() {
    // Row positions are read only after the layout has had time to place new rows.
    co_await NextFrame();
    co_await EndOfFrame();
    UpdateUI();
}

void ListBasedProgressBarView::UpdateUI() {
    if (!listView || !bar)
        return;
    const RectTransform& row = *listView->listParent;
    const int reached = majorProgressProperty.GetValue<int>();
    // At the last milestone there is no next row to aim at, so the bar fills; this also keeps
    // `reached + 1` in range below.
    if (reached + 1 >= row.Owner().ChildCount()) {
        _progressTarget = 1;
        return;
    }
    // Before the first milestone the stretch starts at the left end. From 0.25 to 0.5 with minor
    // progress 0.4, the target is 0.35.
    const float from = reached >= 0 ? GetRelativePosition(row.Owner().Child(reached), row) : 0;
    const float to = GetRelativePosition(row.Owner().Child(reached + 1), row);
    _progressTarget = Maths::Lerp(from, to, minorProgressProperty.GetValue<float>());
    CodelessView::UpdateUI();
}

void ListBasedProgressBarView::OnUpdate() {
    float shown = displayedProgressProperty.GetValue<float>();
    // A row of zero width gives a target that is not finite, which must not reach the stored
    // progress. Unscaled time keeps the bar moving while the game is paused.
    const bool mayMove = std::isfinite(_progressTarget) && Time::UnscaledNow() - _startTime >= delayBeforeLerping;
    if (mayMove && shown != _progressTarget) {
        shown = Maths::MoveTowards(shown, _progressTarget, Time::UnscaledDeltaTime() * lerpSpeed);
        displayedProgressProperty.SetValue(shown);
    }
    if (bar)
        bar->SetFillAmount(shown);
}
