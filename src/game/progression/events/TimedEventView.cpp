/*
 * Scrolls the event window's tier list once, a frame after it starts, to a row worked out from the
 * manager's points and claims.
 */
#include "game/progression/events/TimedEventView.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/progression/events/TimedEventManager.h"

namespace {

constexpr float ScrollSpacing = 20;

} // namespace

DESCRIBE(TimedEventView)
    .Field("scrollRect", &TimedEventView::scrollRect, FieldFlags::Required)
    .Field("tierParent", &TimedEventView::tierParent, FieldFlags::Required);

void TimedEventView::OnStart() {
    StartRoutine(ScrollToOpenPrize());
}

Routine TimedEventView::ScrollToOpenPrize() {
    // By then the rows exist and are laid out.
    co_await NextFrame();
    const TimedEventManager& events = *AppInterface::TimedEventManager;
    // Rows match tiers from 0. If tier 4 is the first with a prize waiting, row 3 is chosen; for
    // tier 0 the result is -1 and the list is not scrolled.
    const int row = events.HasUnclaimedRewards() ? events.FirstClaimableTier() - 1 : events.CurrentPrizeTierUnlocked();
    if (row >= 0 && row < tierParent->ChildCount())
        TransformUtil::ScrollTo(*scrollRect, tierParent->Child(row), ScrollSpacing);
}
