/*
 * Checks the timer shown over running work: its label, its dial, its finished look, and what a tap
 * does. TimedWork stands in for the real work and lets a test set the remaining time and uses and
 * count completions. The fixture places a real timer template beside it and ties the two together
 * with Populate. Each test then changes the work, calls Remaining to let the timer catch up, and
 * reads the widgets.
 */
#include "core/reflection/Describe.h"
#include "engine/content/Content.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/payment/PaymentWindow.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/overlays/IProgressSource.h"
#include "game/menus/overlays/ProgressTimerUI.h"
#include "support/game/GameTest.h"

/// Work whose clock the test sets.
struct TimedWork : Component, IProgressSource {
    TimeSpan TotalTime() const override { return TimeSpan::FromMinutes(60); }
    TimeSpan TimeRemaining() const override { return remaining; }
    bool ExpeditingEnabled() const override { return true; }
    int UsesRemaining() const override { return uses; }
    void CompleteNow() override { ++completions; }

    TimeSpan remaining;
    // A value of -1 means that the uses are not limited.
    int uses = -1;
    int completions = 0;
};

DESCRIBE(TimedWork);

namespace {

class ProgressTimerTest : public GameTest {
protected:
    ProgressTimerTest() {
        player.Start();
        UIManager& windows = *AppInterface::UIManager;
        work = windows.screenSpaceItemUIParent->AddComponent<TimedWork>();
        timer = Instantiate(&Content::Load<ProgressTimerUI>("Overlays/ProgressTimer"), windows.screenSpaceItemUIParent);
        timer->Populate(*work, Content::Load<BaseItemScript>("ItemPrefabs/Grain/Flour"), "");
    }

    void Remaining(double seconds) {
        work->remaining = TimeSpan::FromSeconds(seconds);
        // The timer reads the work as time passes, so a short wait is needed before its widgets
        // show the new value. Set other fields, such as uses, before calling this.
        Drive("wait 0.05");
    }

    static bool PaymentWindowOpen() { return AppInterface::UIManager->IsMenuTypeShown(typeid(PaymentWindow)); }

    Ref<TimedWork> work;
    Ref<ProgressTimerUI> timer;
};

// The free time to finish is 5 seconds, and the timer offers its button only while finishing is free.
TEST_F(ProgressTimerTest, FinishesAtOnceWhileFreeAndOtherwiseAsksForGems) {
    // Six seconds is just over the free limit and five is exactly on it, so the pair shows that
    // the limit itself still counts as free.
    Remaining(6);
    EXPECT_EQ(timer->expediteText->GetText(), "HARVEST NOW");
    EXPECT_TRUE(timer->expediteText->Owner().IsActiveSelf());
    EXPECT_FALSE(timer->expediteButton->Owner().IsActiveSelf());
    // The button is hidden here, yet a tap on the timer still works and asks for payment without
    // completing anything.
    timer->OnTap();
    EXPECT_TRUE(PaymentWindowOpen());
    EXPECT_EQ(work->completions, 0);

    // The payment window from the first half has to go, or the last check would find it still
    // open.
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    Remaining(5);
    EXPECT_EQ(timer->expediteText->GetText(), "FINISH FREE");
    EXPECT_TRUE(timer->expediteButton->Owner().IsActiveSelf());
    timer->OnTap();
    EXPECT_EQ(work->completions, 1);
    EXPECT_FALSE(PaymentWindowOpen());
}

TEST_F(ProgressTimerTest, ShowsTheTimeTheUsesAndItsFinishedLook) {
    work->uses = 2;
    Remaining(15 * 60);
    // The dial shows the part already done: 15 of 60 minutes remain, so 45 / 60 = 0.75.
    EXPECT_FLOAT_EQ(timer->radialTimer->fillAmount, 0.75f);
    EXPECT_EQ(timer->limitLabel->GetText(), "2 HARVESTS LEFT");
    EXPECT_FALSE(timer->finishedObjects->IsActiveSelf());

    work->uses = -1;
    Remaining(0);
    // Without a limit the label's text is not rewritten, so it keeps the words from the earlier
    // count.
    EXPECT_EQ(timer->limitLabel->GetText(), "2 HARVESTS LEFT");
    EXPECT_FALSE(timer->timerLabel->Owner().IsActiveSelf());
    EXPECT_FALSE(timer->expediteButton->Owner().IsActiveSelf());
    EXPECT_TRUE(timer->finishedObjects->IsActiveSelf());
    EXPECT_FALSE(timer->progressObjects->IsActiveSelf());
}

} // namespace
