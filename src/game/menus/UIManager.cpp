/*
 * Keeps the game's windows on two stacks and decides what shows while they are open. `Initialize`
 * has to run first, since it makes both stacks, the canvas groups and the icon flights that the
 * other methods use; `EnableUI` then puts the touch blocker and the HUD on the normal stack.
 * Searches go through `FindMenu`, which looks at the normal stack alone, so a loading screen on
 * the system stack does not count as an open window. Each frame `OnUpdate` shows or hides what
 * floats over the board to match, except in cinematic mode, when `SetBlockedElementsActive`
 * controls that layer instead.
 */
#include "game/menus/UIManager.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "engine/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/InlineSprites.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Canvas.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/panels/ItemInfoPanel.h"
#include "game/economy/performance/PerformanceLogger.h"
#include "game/economy/reporting/CrashReportLauncher.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/scenes/SceneEnteringMenu.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/menus/hud/GameOverlayHudMenu.h"
#include "game/menus/rewards/DooberFlights.h"
#include "game/menus/rewards/ScrollingLabelPanel.h"
#include "game/menus/stack/BlockingMenus.h"
#include "game/menus/widgets/UIPointer.h"
#include "game/progression/compendium/CompendiumMenu.h"
#include "game/progression/tutorial/TutorialPanelScript.h"
#include "platform/CrashReports.h"
#include "platform/Device.h"
#include "platform/Platform.h"

// Fields marked as required, such as `menuStack` and `screenSpaceItemUIParent`, are dereferenced
// below without a test. `debugMenuPrefab` is not required, so `EnableUI` checks it first.
DESCRIBE(UIManager)
    .Field("systemMenuStack", &UIManager::systemMenuStack, FieldFlags::Required)
    .Field("menuStack", &UIManager::menuStack, FieldFlags::Required)
    .Field("darkenedBackground", &UIManager::darkenedBackground, FieldFlags::Required)
    .Field("screenSpaceItemUIParent", &UIManager::screenSpaceItemUIParent, FieldFlags::Required)
    .Field("initialLoadingScreen", &UIManager::initialLoadingScreen, FieldFlags::Required)
    .Field("transitionToExpeditionWindow", &UIManager::transitionToExpeditionWindow, FieldFlags::Required)
    .Field("compendiumMenuPrefab", &UIManager::compendiumMenuPrefab)
    .Field("debugMenuPrefab", &UIManager::debugMenuPrefab)
    .Field("uiPointerPrefab", &UIManager::uiPointerPrefab)
    .Field("ScrollingLabelPanelSmallPrefab", &UIManager::ScrollingLabelPanelSmallPrefab, FieldFlags::Required)
    .Field("ScrollingLabelPanelPrefab", &UIManager::ScrollingLabelPanelPrefab, FieldFlags::Required)
    .Field("dooberPrefab", &UIManager::dooberPrefab, FieldFlags::Required)
    .Field("buyVFXObject", &UIManager::buyVFXObject)
    .Field("expIcon", &UIManager::expIcon)
    .Field("coinIcon", &UIManager::coinIcon)
    .Field("gemIcon", &UIManager::gemIcon)
    .Field("energyIcon", &UIManager::energyIcon)
    .Field("eventPointIcon", &UIManager::eventPointIcon)
    .Field("adIcon", &UIManager::adIcon)
    .Field("eventPointTextMaterial", &UIManager::eventPointTextMaterial)
    .Field("rareRewardTextMaterial", &UIManager::rareRewardTextMaterial)
    .Property("AnyNonOverlayWindowOpen", &UIManager::AnyNonOverlayWindowOpen)
    .Method("CloseAllNonOverlayWindows", &UIManager::CloseAllNonOverlayWindows)
    .Method("StartCinematicMode", &UIManager::StartCinematicMode)
    .Method("EndCinematicMode", &UIManager::EndCinematicMode)
    .Method("SpawnCoinDoobers", &UIManager::SpawnCoinDoobers)
    .Method("SpawnExpDoobers", &UIManager::SpawnExpDoobers);

namespace {

/// A screen this many times as wide as it is high is scaled by its height alone.
constexpr int WideScreenRatio = 2;
// How long `ShowSceneEnteringWindow` leaves its window up.
constexpr float SceneEnteringSeconds = 2;
// A decimal megabyte, so the figures come out about 5% higher than in units of 1,048,576 bytes.
constexpr int64_t BytesPerMegabyte = 1'000'000;

// `EnableUI` puts both kinds on the normal stack, so without this test the HUD itself would count
// as an open window. Classes derived from either one count as overlays too.
bool IsOverlay(const IMenu& menu) {
    return dynamic_cast<const GameOverlayHudMenu*>(&menu) || dynamic_cast<const DummyTouchBlockingMenu*>(&menu);
}

// Runs for both stacks, as `AddStack` subscribes it to each, so a breadcrumb may name a loading
// screen as well as a game window.
void LeaveTopMenuBreadcrumb(MenuManager& stack) {
    const std::vector<Ref<IMenu>> menus = stack.MenuStack();
    // The top menu is the last element, and an empty list has none to name. Testing for reports
    // here also spares the memory query when nothing would be sent.
    if (menus.empty() || !CrashReportLauncher::CrashReportEnabled())
        return;

    const MemoryUsage memory = Platform::Device().Memory();
    // Menus can change while no level exists, and the breadcrumb then carries the text "null" as
    // its level.
    const Ref<GameLevel>& level = GameLevel::Current();
    Platform::CrashReports()->LeaveBreadcrumb("TopMenuChanged", BreadcrumbType::Navigation,
                                              {
                                                  {"menu", menus.back().TargetType()->FullName()},
                                                  {"game_level", level ? level->Owner().Name() : "null"},
                                                  {"item_count", ToText(GameLevel::ItemCount())},
                                                  {"used_memory", ToText(memory.heapUsed / BytesPerMegabyte)},
                                                  {"heap_memory", ToText(memory.heapReserved / BytesPerMegabyte)},
                                              });
}

// The parent is set before anyone can add a menu. The handler is a free function with no object
// whose lifetime could end the subscription, hence `SubscribeUnowned`.
MenuManager& AddStack(SceneObject& owner, SceneObject* menuParent) {
    MenuManager& stack = owner.AddComponent<MenuManager>();
    stack.SetMenuParent(menuParent);
    stack.TopMenuChanged.SubscribeUnowned(&LeaveTopMenuBreadcrumb);
    return stack;
}

} // namespace

void UIManager::Initialize() {
    _systemMenuManager = AddStack(Owner(), systemMenuStack);
    _menuManager = AddStack(Owner(), menuStack);
    if (AppInterface::PerformanceLogger)
        AppInterface::PerformanceLogger->SetMenuManager(_menuManager);

    // 1 matches the height alone, 0.5 weighs width and height equally. A 2400 x 1080 screen
    // passes, since 2400 >= 2160, and gets 1; a 1920 x 1080 screen gets 0.5.
    RequireComponent<Canvas>().matchWidthOrHeight = Screen::Width() >= WideScreenRatio * Screen::Height() ? 1 : 0.5f;
    _screenSpaceUICanvasGroup = screenSpaceItemUIParent->RequireComponent<CanvasGroup>();
    // An existing group is reused. `SetBetweenLevels` later switches this one for the whole
    // interface.
    _interfaceCanvasGroup = Owner().GetComponent<CanvasGroup>();
    if (!_interfaceCanvasGroup)
        _interfaceCanvasGroup = Owner().AddComponent<CanvasGroup>();
    _flights = Owner().AddComponent<DooberFlights>();
    _flights->dooberTemplate = dooberPrefab;
    // Gives flying icons the same drawing order as rising labels, relative to the window they were
    // granted over.
    _flights->placeIcon = [this](SceneObject& icon, const Ref<IMenu>& grantedOver) {
        PlaceAmongWindows(icon, grantedOver);
    };
    InlineSprites::SetResolver(&ItemFactory::IconBySpriteName);
}

// The touch blocker goes on before the HUD and so lies beneath it on the stack. Until this has run
// `_hud` is null, which the other methods test for.
void UIManager::EnableUI() {
    Ref(CreateAndAddMenuFromResource<DummyTouchBlockingMenu>("DummyTouchBlockingMenu"))
        ->InitalizeWithMenuManager(Stack());
    _hud = CreateAndAddMenuFromResource<GameOverlayHudMenu>("GameOverlayWindow");
    _hud->canvas = RequireComponent<Canvas>();

    AppInterface::SceneTransitionManager->ChangedLevel.Subscribe(this, &UIManager::ClearUnusedResourceCache);
    if (AppInterface::Config->IsProduction() || !debugMenuPrefab)
        return;
    // Beneath the windows, so that an open cheat bar never covers their titles and tabs.
    SceneObject* cheats = Instantiate(debugMenuPrefab, Owner());
    // Taking the index that `menuStack` holds moves `menuStack` up by one: if it was at 2, the
    // cheats are now at 2 and the windows at 3, drawn later and so on top.
    cheats->SetSiblingIndex(menuStack->SiblingIndex());
}

// What floats over board items steps aside while a window is open over the board, so that none shows over its frame.
void UIManager::OnUpdate() {
    // Comes before the early return, so that labels are also lowered during cinematic mode.
    LowerLabelsOfClosedWindows();
    // A held blocker means cinematic mode, whose hiding of this layer must not be undone from
    // here.
    if (_popupBlocker || !_screenSpaceUICanvasGroup)
        return;
    const bool boardInView = !AnyNonOverlayWindowOpen();
    _screenSpaceUICanvasGroup->alpha = boardInView ? 1 : 0;
    // Transparency alone would leave invisible elements that still take taps, so all three values
    // change together.
    _screenSpaceUICanvasGroup->interactable = _screenSpaceUICanvasGroup->blocksRaycasts = boardInView;
}

// A missing HUD means that `EnableUI` has not run yet, and the call is then ignored.
void UIManager::OnLowMemory() {
    if (_hud)
        ClearUnusedResourceCache();
}

void UIManager::ClearUnusedResourceCache() {
    _menuManager->ClearUnusedResourceCache();
    _systemMenuManager->ClearUnusedResourceCache();
}

// Dereferences the stack without a test, so it must not be called before `Initialize`.
MenuManager& UIManager::Stack(bool useSystemMenu) const {
    return useSystemMenu ? *_systemMenuManager : *_menuManager;
}

// The normal stack

IMenu* UIManager::FindMenu(FunctionRef<bool(IMenu&)> matches) const {
    const std::vector<Ref<IMenu>> menus = Stack().MenuStack();
    // The top window is at the back of the list, so walking it in reverse finds the foremost match
    // first.
    for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu) {
        // An entry can be null, and is passed over before the predicate gets a reference to it.
        if (*menu && matches(**menu))
            return *menu;
    }
    return nullptr;
}

bool UIManager::AnyNonOverlayWindowOpen() const {
    return FindMenu([](IMenu& menu) { return !IsOverlay(menu); }) != nullptr;
}

// Hands out a `Ref` because callers hold on to it through a delay or a label's rise, during which
// the window may close. It is null when only overlays are open.
Ref<IMenu> UIManager::ForemostWindow() const {
    return FindMenu([](IMenu& menu) { return !IsOverlay(menu); });
}

// Compares the dynamic type for equality, so an open window of a derived class does not answer for
// its base. `GetMenuOfType<T>` accepts derived classes.
bool UIManager::IsMenuTypeShown(const std::type_info& type) const {
    return FindMenu([&](IMenu& menu) { return typeid(menu) == type; }) != nullptr;
}

IMenu* UIManager::GetMenuOfType(const TypeInfo& type) const {
    return FindMenu([&](IMenu& menu) { return AsObject(&menu)->GetType().Is(type); });
}

// The topmost match wins, so a short text can be ambiguous: "Quest" would fit both a "QuestList"
// and a "QuestDetails" window.
IMenu* UIManager::GetMenuWithName(const std::string& menuName) const {
    return FindMenu([&](IMenu& menu) { return Strings::Contains(menu.MenuObject().Name(), menuName); });
}

void UIManager::CloseAllNonOverlayWindows() {
    for (const Ref<IMenu>& menu : Stack().MenuStack()) {
        // `CloseMenu` is reached through `DefaultMenu`, so a menu built on another base stays
        // open. The call is virtual, and a window's own way of closing is respected.
        auto* window = dynamic_cast<DefaultMenu*>(menu.Get());
        if (window && !IsOverlay(*window))
            window->CloseMenu();
    }
}

// The HUD. The first level is set up before there is one.

void UIManager::ShowGameOverlayWindow() {
    if (_hud)
        _hud->Owner().SetActive(true);
}

// The options panel belongs to the HUD, so nothing happens while the HUD is missing or inactive.
void UIManager::ShowItemOptions() {
    if (!_hud || !_hud->IsActiveAndEnabled())
        return;
    _hud->itemInfoPanel->Owner().SetActive(true);
    _hud->itemInfoPanel->ShowOptions();
}

void UIManager::HideItemOptions() {
    if (_hud && _hud->IsActiveAndEnabled())
        _hud->itemInfoPanel->Owner().SetActive(false);
}

// Loading screens

void UIManager::ShowInitialLoadingScreen() {
    ShowLoadingScreen(initialLoadingScreen);
}

void UIManager::ShowLevelLoadingScreen() {
    ShowLoadingScreen(transitionToExpeditionWindow);
}

// The first screen wins: if the level screen is asked for while the initial one is still up, the
// initial one stays and the new template is ignored until `CloseLoadingScreen`.
void UIManager::ShowLoadingScreen(SceneEnteringMenu* menuTemplate) {
    if (!_loadingScreen)
        _loadingScreen = ShowTransitionWindow(menuTemplate);
}

void UIManager::UpdateLoadingScreen(const std::string& message) {
    if (_loadingScreen)
        _loadingScreen->ShowLoadingScreen(message);
}

void UIManager::UpdateLoadingScreen(const AsyncOperation& operation, const std::string& message) {
    if (_loadingScreen)
        _loadingScreen->ShowLoadingScreen(operation, message);
}

void UIManager::CloseLoadingScreen() {
    // The member is cleared before the window closes, so code that runs on closing already finds
    // no loading screen and can open another.
    if (const Ref<SceneEnteringMenu> screen = std::exchange(_loadingScreen, nullptr))
        screen->CloseMenu();
}

void UIManager::SetBetweenLevels(bool isBetweenLevels) {
    // Only `interactable` changes. Raycasts still hit the interface, so taps stop there instead of
    // falling through to the board.
    if (_interfaceCanvasGroup)
        _interfaceCanvasGroup->interactable = !isBetweenLevels;
}

SceneEnteringMenu* UIManager::ShowTransitionWindow(SceneEnteringMenu* menuTemplate) {
    return _systemMenuManager->CreateAndAddMenu(menuTemplate);
}

// Unlike `ShowTransitionWindow`, this uses the normal stack, so the window counts as open and
// hides what floats over the board.
SceneEnteringMenu* UIManager::ShowSceneEnteringWindow(Action callback) {
    const Ref<SceneEnteringMenu> window = CreateAndAddMenuFromResource<SceneEnteringMenu>("SceneEnteringWindow");
    if (callback)
        window->OnIntermediate.Subscribe(this, std::move(callback));
    CallAfter(SceneEnteringSeconds, [this, window] {
        // The window may have been closed within those two seconds, so it is removed only if it is
        // still on the stack.
        if (Stack().IsMenuInStack(window.Get()))
            Stack().RemoveMenu(Ref<IMenu>(window), true);
    });
    return window;
}

// Cinematic mode

EmptyBlockingWindow* UIManager::StartCinematicMode() {
    // Once this is set, `OnUpdate` leaves the floating layer alone.
    _popupBlocker = CreateAndAddMenuFromResource<EmptyBlockingWindow>("EmptyBlockingWindow");

    // Remembers exactly what gets hidden, so that `EndCinematicMode` can show the same objects
    // again.
    for (const TutorialPanelScript* panel : SceneManager::FindAll<TutorialPanelScript>())
        _tempBlockedElements.push_back(panel->Owner());
    _tempBlockedElements.push_back(AppInterface::NotificationManager->notificationParent);
    SetBlockedElementsActive(false);
    return _popupBlocker;
}

void UIManager::EndCinematicMode(float delay) {
    CallAfter(delay, [this] {
        // Taking the blocker out of the member hands the floating layer back to `OnUpdate`, which
        // sets it by the open windows from its next run.
        const Ref<IMenu> blocker = std::exchange(_popupBlocker, nullptr);
        // Something else may have taken the blocker off the stack during the delay.
        if (Stack().IsMenuInStack(blocker))
            Stack().RemoveMenu(blocker, true);
        // Has to come before the list is cleared, or the hidden elements would stay hidden.
        SetBlockedElementsActive(true);
        _tempBlockedElements.clear();
    });
}

void UIManager::SetBlockedElementsActive(bool active) {
    _screenSpaceUICanvasGroup->alpha = active ? 1 : 0;
    _screenSpaceUICanvasGroup->interactable = _screenSpaceUICanvasGroup->blocksRaycasts = active;
    // Works on a copy, because switching an object on or off can run code that changes the list.
    // An element destroyed in the meantime is null and is skipped.
    for (const Ref<SceneObject>& element : std::vector(_tempBlockedElements)) {
        if (element)
            element->SetActive(active);
    }
}
