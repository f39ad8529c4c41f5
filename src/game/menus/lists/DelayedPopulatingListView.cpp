/*
 * Shows a bound list row by row, as a routine that waits between rows, plays an optional sound
 * with each and makes the `onEnd` calls last.
 */
#include "game/menus/lists/DelayedPopulatingListView.h"

#include "core/reflection/Describe.h"
#include "engine/audio/AudioClip.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/binding/GenericView.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(DelayedPopulatingListView)
    .Field("listProperty", &DelayedPopulatingListView::listProperty)
    .Field("viewPrefab", &DelayedPopulatingListView::viewPrefab)
    .Field("listParent", &DelayedPopulatingListView::listParent)
    .Field("initialDelay", &DelayedPopulatingListView::initialDelay)
    .Field("perElementDelay", &DelayedPopulatingListView::perElementDelay)
    .Field("autoPopulate", &DelayedPopulatingListView::autoPopulate)
    .Field("onEnd", &DelayedPopulatingListView::onEnd)
    .Field("sfx", &DelayedPopulatingListView::sfx)
    .Method("Populate", &DelayedPopulatingListView::Populate);

void DelayedPopulatingListView::OnStart() {
    // Clears at once, so that rows already under the parent are not seen during the initial delay.
    TransformUtil::DestroyChildren(*listParent);
    if (autoPopulate)
        Populate();
}

Routine DelayedPopulatingListView::Reveal() {
    co_await WaitSeconds(initialDelay);
    TransformUtil::DestroyChildren(*listParent);
    const Value list = listProperty.GetValue();
    // The elements are gathered before the first row, so the number of rows stays fixed through
    // the waits.
    const std::vector<Value> elements = list.Elements();
    for (const Value& element : elements) {
        Instantiate(viewPrefab, listParent)->SetManualTarget(element);
        if (sfx)
            AppInterface::SoundManager->PlaySound(sfx);
        co_await WaitSeconds(perElementDelay);
    }
    // The wait after the last row comes first: three elements with delays of 1 and 0.5 end at
    // about 2.5 seconds. An empty list ends right after the initial delay.
    onEnd.Invoke();
}
