/*
 * Builds lists of build facts and test buttons and draws the current list in columns. A factory
 * function makes the entries, ShowMainList or ShowCrashReportList puts them into TestMenuObjects,
 * and Draw, which OnStart subscribes to the GUI pass, lays them out. The column count and font
 * size are worked out anew on each pass, so a new list or a resized area takes effect without
 * further calls. A pressed button runs its entry's action from inside Draw.
 */
#include "game/menus/debug/TestMenu.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "core/reflection/EnumName.h"
#include "core/text/Format.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/gui/Gui.h"
#include "game/economy/reporting/CrashUtil.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/util/GitUtil.h"
#include "game/online/identity/UserIDData.h"
#include "game/online/identity/UserIDService.h"
#include "game/online/identity/UserIDServiceExtensions.h"
#include "game/online/identity/UserIDUtil.h"
#include "platform/Platform.h"
#include "varka/config/VarkaConfigs.h"

#include <algorithm>
#include <cmath>

DESCRIBE(TestMenu)
    .Field("TestMenuArea", &TestMenu::TestMenuArea, FieldFlags::Required)
    .Method("ShowMainList", &TestMenu::ShowMainList)
    .Method("ShowCrashReportList", &TestMenu::ShowCrashReportList);

namespace {

using Entries = std::vector<std::shared_ptr<TestMenuObject>>;

constexpr float MaxLabelSizeInChars = 40;
constexpr float AverageFontWidthToHeightRatio = 0.6f;
/// The room for an entry, in font sizes.
constexpr float EntryWidth = 24;
constexpr float EntryHeight = 4;
constexpr size_t ShortHashLength = 8;

void Add(Entries& entries, const std::string& name, Action action = {}) {
    entries.push_back(std::make_shared<TestMenuObject>(name, std::move(action)));
}

// Stacks the entries downwards from the top of `place`, which is a copy, so the caller's rectangle
// stays as it was. The height passed in is ignored: each entry is measured with the style it is
// drawn in.
void DrawColumn(Gui& gui, std::span<const std::shared_ptr<TestMenuObject>> entries, Rect place, float fontSize) {
    for (const auto& entry : entries) {
        const bool isButton = entry->IsExecutableTest();
        const GuiStyle style{.fontSize = fontSize, .padding = {isButton ? fontSize : 0, fontSize}};
        // Name() calls a function that may give a new text each time, so one result serves for
        // both measuring and drawing.
        const std::string name = entry->Name();
        place.y += isButton ? fontSize : 0;
        place.height = gui.HeightOf(name, place.width, style);
        if (!isButton)
            gui.Label(place, name, style);
        else if (gui.Button(place, name, style))
            entry->ExecuteTest();
        place.y += place.height;
    }
}

} // namespace

// DrawColumn calls this only for entries with an action; for others it logs an error and does
// nothing.
void TestMenuObject::ExecuteTest() const {
    if (!_testAction) {
        Log::Error("TestMenuObject {0} is not executable.", Name());
        return;
    }
    // Logged before the call, so that the log names the test even if the action does not return.
    Log::Warning("Invoking test code named: {0}.", Name());
    _testAction();
}

// The texts are put together once, here, so the labels keep these values until ShowMainList runs
// again. The two buttons instead look up the service when they are pressed.
Entries TestMenuObjectsFactory::MainTestMenuObjects() {
    const UserIDService& identity = *AppInterface::UserIDService;
    const DeviceFacts& device = Platform::Device().Facts();
    Entries entries;
    Add(entries, Format("Is Production: {0}", AppInterface::Config->IsProduction()));
    Add(entries, "GitHash: " + GitUtil::GitHash().substr(0, ShortHashLength));
    Add(entries, device.packageId);
    Add(entries, "Varka App: " + Varka::VarkaConfigs.appId.value_or(""));
    Add(entries, "Varka Version: " + Varka::VarkaConfigs.serverVersion.value_or(""));
    Add(entries, "Login Type: " + EnumName(typeid(LoginType), static_cast<int>(identity.LoginType())));
    Add(entries, "User ID: " + identity.UserID(true).value_or(""));
    Add(entries, "Ad ID: " + UserIDUtil::AdvertiserIdentifier().value_or(""));
    Add(entries, "Vendor ID: " + UserIDUtil::VendorIdentifier().value_or(""));
    Add(entries, "Device Model: " + device.model);
    Add(entries, "Delete User Identifiers & Quit",
        [] { UserIDServiceExtensions::TarniaDeleteLocalIdentifiers(*AppInterface::UserIDService); });
    Add(entries, "Invalidate Session Token", [] { UserIDServiceExtensions::Logout(*AppInterface::UserIDService); });
    return entries;
}

Entries TestMenuObjectsFactory::CrashReportTestMenuObjects() {
    Entries entries;
    Add(entries, "Log Error", CrashUtil::InvokeLogError);
    Add(entries, "Notify", CrashUtil::InvokeCrashReportNotify);
    Add(entries, "Breadcrumb A", CrashUtil::InvokeCrashReportBreadcrumbCrumbA);
    Add(entries, "Breadcrumb B", CrashUtil::InvokeCrashReportBreadcrumbB);
    Add(entries, "Breadcrumb C With Params", CrashUtil::InvokeCrashReportBreadcrumbCWithParams);
    return entries;
}

void TestMenu::OnStart() {
    Gui::Pass.Subscribe(this, &TestMenu::Draw);
}

// Moves the anchors, which are fractions of the screen, inwards only. On a screen 2000 high with a
// safe area from 100 to 1900, they become at least 0.05 and at most 0.95; an area that is already
// smaller keeps its size, so repeating this on each pass is harmless.
void TestMenu::ResizeToSafeArea() {
    const Rect safe = Screen::SafeArea();
    const Vector2 start(safe.x, safe.y);
    TestMenuArea->SetAnchors(glm::max(TestMenuArea->AnchorMin(), start / Screen::Size()),
                             glm::min(TestMenuArea->AnchorMax(), (start + safe.Size()) / Screen::Size()));
}

// Scales the 24 by 4 entry box by a whole number until it roughly fills an entry's share of the
// area. The list must not be empty, which Draw checks first. The factor is at least 1, so the
// result is never zero and Draw can divide by it.
float TestMenu::AutoSizedColumnWidth(const Rect& area) const {
    const float areaPerEntry = area.width * area.height / static_cast<float>(TestMenuObjects.size());
    return EntryWidth * std::max(1.0f, std::floor(std::sqrt(areaPerEntry / (EntryWidth * EntryHeight))));
}

void TestMenu::Draw(Gui& gui) {
    // This drawing is in front of every window, so it steps aside for an alert.
    if (!ShouldBeVisible() || !AreTouchesEnabled() || TestMenuObjects.empty() || AppInterface::Config->IsProduction())
        return;
    ResizeToSafeArea();
    const Rect area = Gui::Flip(TestMenuArea->ScreenRect());
    if (area.width <= 0)
        return;
    gui.Window(area, Color::Black);

    // A copy, since a button may change the list.
    const Entries entries = TestMenuObjects;
    // For example, 12 entries in an area of 1200 by 600 get 60000 each, a factor of 25 and a
    // column width of 600. That gives 1200 / 600 + 1 = 3 columns of 400, 12 / 3 + 1 = 5 rows and a
    // font size of 16.
    const size_t columns = static_cast<size_t>(area.width / AutoSizedColumnWidth(area)) + 1;
    // The extra row makes rows * columns exceed the number of entries, so the loop below runs out
    // of entries before it runs out of columns.
    const size_t rows = entries.size() / columns + 1;
    const float width = area.width / static_cast<float>(columns);
    const float fontSize = std::floor(width / MaxLabelSizeInChars / AverageFontWidthToHeightRatio);
    for (size_t column = 0; column * rows < entries.size(); ++column) {
        // Each column starts one font size in, which also parts it from its neighbour; the last
        // one gives up another for the right edge.
        const float margins = column + 1 == columns ? 2 * fontSize : fontSize;
        const Rect place{area.x + width * static_cast<float>(column) + fontSize, area.y, width - margins, 0};
        const auto rest = std::span(entries).subspan(column * rows);
        DrawColumn(gui, rest.first(std::min(rows, rest.size())), place, fontSize);
    }
}
