#pragma once

#include "core/time/DateTime.h"
#include "game/foundation/IManager.h"
#include "game/menus/stack/MenuManager.h"

class AdRewardReceivedPopup;
class AdRewardSelectionPopup;
class AsyncOperation;
class BaseItemScript;
class BoatStorageMenu;
class CanvasGroup;
class CelebrationMenu;
class CompendiumMenu;
class DailyLogInMenu;
class DefaultMenu;
class DesignWindow;
class Doober;
class DooberFlights;
class EmptyBlockingWindow;
class ExpeditionMenu;
class FlyerAdScript;
class GameOverlayHudMenu;
class LicensesMenu;
class MarketCategoryItem;
class MarketWindow;
class MissingItemWindow;
class NotEnoughGemsWindow;
class OrderListWindow;
class PantryWindow;
class Quest;
class QuestDetailsWindow;
class QuestListWindow;
class QuestionWindow;
class RecipeUnlockWindow;
struct Rect;
class SceneEnteringMenu;
class ScrollingLabelPanel;
class SettingsMenu;
class SpecialOfferWindow;
class SpeedBoostWindow;
class Sprite;
class TestMenu;
class TestMenuObject;
class TextStyle;
class UIPointer;
class UserAccountMenu;
class UserLoginMenu;
class ValuePackPresentation;
class ValuePackWindow;

/// Opens, finds and closes every window, and shows rewards on their way to the HUD. It has two stacks: the system one,
/// for loading screens and system dialogs, lies over the normal one, which holds the HUD and the game's windows.
class UIManager : public Component, public IManager {
public:
    using QuestionInitializer = MenuInitializer<QuestionWindow>;

    /// How long callers allow for an icon's flight, in seconds.
    static constexpr float DooberTravelTime = 1;

    void Initialize() override;
    /// Brings up the HUD.
    void EnableUI();
    void ClearUnusedResourceCache();

    // Any window

    ::MenuManager& Stack(bool useSystemMenu = false) const;
    /// From the folder "MenuPrefabs". Throws if it is not there.
    template <class T>
    T* CreateAndAddMenuFromResource(const std::string& menuFilename, bool useSystemMenu = false,
                                    MenuInitializer<T> initializer = {}) {
        return Stack(useSystemMenu)
            .CreateAndAddMenuFromResource<T>("MenuPrefabs/" + menuFilename, std::move(initializer));
    }
    template <class T>
    T* CreateAndAddMenu(T* menuTemplate) {
        return Stack().CreateAndAddMenu(menuTemplate);
    }
    template <class T>
    T* CreateAndAddMenu(const Ref<T>& menuTemplate) {
        return CreateAndAddMenu(menuTemplate.Get());
    }

    // The normal stack. Searches go from the top down.

    /// Null until `EnableUI`.
    const Ref<GameOverlayHudMenu>& ActiveGameOverlayHudMenu() const { return _hud; }
    /// True while a window other than the HUD and the touch blocker is open.
    bool AnyNonOverlayWindowOpen() const;
    /// Of exactly that class.
    bool IsMenuTypeShown(const std::type_info& type) const;
    IMenu* GetMenuOfType(const TypeInfo& type) const;
    template <class T>
    T* GetMenuOfType() const {
        return dynamic_cast<T*>(FindMenu([](IMenu& menu) { return dynamic_cast<T*>(&menu) != nullptr; }));
    }
    /// Whose name contains that text.
    IMenu* GetMenuWithName(const std::string& menuName) const;
    /// Closes every open window but the HUD and the touch blocker.
    void CloseAllNonOverlayWindows();
    void ShowGameOverlayWindow();
    void ShowItemOptions();
    void HideItemOptions();

    // Dialogs

    QuestionWindow* ShowQuestionWindow(const std::string& title, const std::string& question, Action yesAction,
                                       Action noAction = {}, bool useSystemMenu = false,
                                       QuestionInitializer initializer = {});
    QuestionWindow* ShowAlertWindow(const std::string& title, const std::string& info, Action okAction = {},
                                    bool useSystemMenu = false, QuestionInitializer initializer = {});
    SettingsMenu* ShowSettingsWidow();
    LicensesMenu* ShowLicensesMenu();
    MissingItemWindow* ShowMissingItemWindow(BaseItemScript& item);

    // The game's windows

    CelebrationMenu* ShowCelebrationMenu(const std::string& text, Sprite* icon, int level, int energy, int gems,
                                         int coins, int exp, const std::vector<Ref<BaseItemScript>>& items = {},
                                         const std::vector<int>& itemCounts = {});
    CelebrationMenu* ShowLevelUpMenu();
    CompendiumMenu* ShowCompendiumMenu(bool backCloses = false);
    DailyLogInMenu* ShowDailyLogInWindow();
    QuestListWindow* ShowQuestListWindow();
    QuestDetailsWindow* ShowQuestDetailsWindow(Quest& quest, bool showAll);
    DefaultMenu* ShowTimedEventWindow();
    BoatStorageMenu* ShowBoatStorageMenu();
    ExpeditionMenu* ShowExpeditionMenu();
    OrderListWindow* ShowOrderListWindow();
    PantryWindow* ShowPantryWindow();
    RecipeUnlockWindow* ShowRecipeUnlockWindow();
    DesignWindow* ShowDesignWindow();

    MarketWindow* ShowShopWindow();
    ValuePackWindow* ShowValuePackWindow(ValuePackPresentation* pack, DateTime offerTime);
    SpeedBoostWindow* ShowSpeedBoostWindow();
    SpecialOfferWindow* ShowSpecialOfferMenu();
    NotEnoughGemsWindow* ShowNotEnoughGemsWindow(int requiredGems);
    void ShowNotEnoughMoneyWindow();
    AdRewardSelectionPopup* ShowAdRewardSelectionPopup(FlyerAdScript* adFlyer);
    AdRewardReceivedPopup* ShowAdRewardReceivedPopup(MarketCategoryItem* rewardItem);

    UserLoginMenu* ShowLoginMenu(bool useSystemMenu = false);
    UserLoginMenu* ShowResetPasswordMenu(bool useSystemMenu = false);
    UserLoginMenu* ShowCreateAccountMenu();
    UserLoginMenu* ShowChangePasswordMenu(const std::string& email);
    UserAccountMenu* ShowUserAccountMenu();

    /// With the main list.
    TestMenu* ShowTestMenu();
    TestMenu* ShowTestMenu(std::vector<std::shared_ptr<TestMenuObject>> testMenuObjects);

    // Loading screens

    void ShowInitialLoadingScreen();
    void ShowLevelLoadingScreen();
    void UpdateLoadingScreen(const std::string& message);
    void UpdateLoadingScreen(const AsyncOperation& operation, const std::string& message);
    void CloseLoadingScreen();
    /// Between two levels the HUD, the windows and the cheat bar take taps without acting on them, since what they
    /// open reads the level; the system windows above them stay open to taps.
    void SetBetweenLevels(bool isBetweenLevels);
    SceneEnteringMenu* ShowTransitionWindow(SceneEnteringMenu* menuTemplate);
    /// A short curtain that closes itself.
    SceneEnteringMenu* ShowSceneEnteringWindow(Action callback);

    /// Blocks touches, and hides overlays, tutorial panels and banners. One at a time.
    EmptyBlockingWindow* StartCinematicMode();
    /// After that many seconds, lifts the touch block of `StartCinematicMode` and shows the hidden parts again.
    void EndCinematicMode(float delay);

    // Labels. A position is in the world, unless the call says that it is on the screen.

    void SpawnScrollingLabelInWorld(const std::string& text, Vector3 position, bool posIsScreenSpace = false,
                                    float delay = 0, TextStyle* material = nullptr);
    void SpawnFadingAlertLabel(const std::string& text, Sprite* icon = nullptr, Action buttonAction = {},
                               float delay = 0);
    /// Whether a fading alert now lies in that part of the screen.
    bool IsFadingAlertWithin(const Rect& screenRect);
    void SpawnRareRewardLabel(Vector3 position, float delay = 0, bool fromUI = false);

    // Flying icons ("doobers"). They are the grant: each credits its share as it lands. All return the delay after
    // which the next effect should start.

    /// Flies experience icons from that point to the level readout, crediting each share as it lands.
    float SpawnExpDoobers(Vector3 position, float delay, int numExp, bool fromUI = false);
    /// Flies coin icons from that point to the gold readout, crediting each share as it lands.
    float SpawnCoinDoobers(Vector3 position, float delay, int numCoins, bool fromUI = false);
    float SpawnGemDoobers(Vector3 position, float delay, int numGems, bool fromUI = false);
    float SpawnEnergyDoobers(Vector3 position, float delay, int energyAmt, bool fromUI = false);
    /// These credit nothing: the timed events count their own points.
    float SpawnEventPointDoobers(Vector3 position, float delay, int pointAmt, bool fromUI = false);
    float SpawnDoober(Vector3 position, SceneObject* target, float delay, float scale, Action action, Sprite* image,
                      bool fromUI = false, bool toUI = true, float extraHoverDelay = 0);
    float SpawnItemDooberToPantry(Vector3 position, BaseItemScript& item, float delay = 0, Action action = {},
                                  bool fromUI = false);
    float SpawnItemDooberFromPantry(SceneObject* target, BaseItemScript& item, float delay = 0, Action action = {},
                                    bool toUI = false);
    /// Flies `count` icons, `interval` seconds apart. `onLanded` runs when the last one lands, or at once if none
    /// flies.
    void DeliverFromPantry(SceneObject& target, BaseItemScript& item, int count, float interval, Action onLanded);
    /// Lands every icon now, those that have yet to start included, so that a save holds what they carry.
    void LandAllDoobers();
    /// Whether a flying icon has yet to land and pay what it carries.
    bool AreDoobersUnderway() const;
    /// Raised first, for whoever still owes the player a reward that has no icon yet.
    Event<> LandingAllDoobers;

    Ref<SceneObject> systemMenuStack;
    Ref<SceneObject> menuStack;
    Ref<SceneObject> darkenedBackground;
    Ref<SceneObject> screenSpaceItemUIParent;

    Ref<SceneEnteringMenu> initialLoadingScreen;
    Ref<SceneEnteringMenu> transitionToExpeditionWindow;
    /// The compendium window's template; its recipe cards also style other windows' cards.
    Ref<CompendiumMenu> compendiumMenuPrefab;
    /// The cheat menu, made under the interface except in production builds; none leaves it out.
    Ref<SceneObject> debugMenuPrefab;
    /// The pointing hand that tutorials and windows show over a button.
    Ref<UIPointer> uiPointerPrefab;
    Ref<ScrollingLabelPanel> ScrollingLabelPanelSmallPrefab;
    Ref<ScrollingLabelPanel> ScrollingLabelPanelPrefab;
    Ref<Doober> dooberPrefab;
    /// The effect made over a purchase in the shop.
    Ref<SceneObject> buyVFXObject;

    /// The icon of experience, on flying rewards and on reward lists.
    Sprite* expIcon = nullptr;
    /// The icon of gold coins, on flying rewards and on reward lists.
    Sprite* coinIcon = nullptr;
    /// The icon of gems, on flying rewards and on reward lists.
    Sprite* gemIcon = nullptr;
    /// The icon of energy, on flying rewards.
    Sprite* energyIcon = nullptr;
    /// The icon of a timed event's points, on flying rewards.
    Sprite* eventPointIcon = nullptr;
    /// The icon of a price paid by watching an ad.
    Sprite* adIcon = nullptr;
    /// The style of the rising "+N" label of event points.
    TextStyle* eventPointTextMaterial = nullptr;
    /// The style of the rising "Rare Bonus!" label.
    TextStyle* rareRewardTextMaterial = nullptr;

private:
    struct RewardStyle;
    /// A rising label, the window it was granted over (if any), and the spot it was asked for.
    struct RisingLabel {
        Ref<ScrollingLabelPanel> panel;
        Ref<IMenu> grantedOver;
        Vector3 spot;
    };

    void OnLowMemory() override;
    void OnUpdate() override;

    IMenu* FindMenu(FunctionRef<bool(IMenu&)> matches) const;
    QuestionWindow* CreateQuestionMenu(bool useSystemMenu, QuestionInitializer initializer);
    void ShowLoadingScreen(SceneEnteringMenu* menuTemplate);
    void SetBlockedElementsActive(bool active);
    float SpawnTieredDoobers(Vector3 position, float delay, int amount, bool fromUI, const RewardStyle& style);
    void ShowRisingLabel(const std::string& text, Vector3 spot, TextStyle* material, const Ref<IMenu>& grantedOver);
    /// The window in front when something is granted: what it grants draws over it and under windows opened later.
    Ref<IMenu> ForemostWindow() const;
    void PlaceAmongWindows(SceneObject& flyer, const Ref<IMenu>& grantedOver) const;
    void LowerLabelsOfClosedWindows();

    Ref<::MenuManager> _systemMenuManager;
    Ref<::MenuManager> _menuManager;
    Ref<GameOverlayHudMenu> _hud;
    Ref<SceneEnteringMenu> _loadingScreen;
    Ref<EmptyBlockingWindow> _popupBlocker;
    std::vector<Ref<SceneObject>> _tempBlockedElements;
    Ref<CanvasGroup> _screenSpaceUICanvasGroup;
    Ref<CanvasGroup> _interfaceCanvasGroup;
    Ref<DooberFlights> _flights;
    std::vector<Ref<ScrollingLabelPanel>> _fadingAlerts;
    std::vector<RisingLabel> _risingLabels;
};
