/*
 * Runs the cheat menu: it fills the home page, passes item picks to the cheat that asked for them,
 * and keeps merging the board while fast mode is on. OnStart does the wiring, so that closing the
 * menu also hides the picker and the input field, and a click in the picker reaches the handler
 * last stored by TogglePicker. The switches are plain flags that the page actions change and
 * outside code reads through getters.
 */
#include "game/menus/debug/DebugMenuScript.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "core/text/Demangle.h"
#include "core/text/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/InputField.h"
#include "game/board/level/GameLevel.h"
#include "game/economy/attribution/ConversionValueProviders.h"
#include "game/economy/attribution/SKAdNetworkManager.h"
#include "game/economy/attribution/TarniaSKAdNetworkManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/menus/UIManager.h"
#include "game/menus/debug/BoardCheats.h"
#include "game/menus/debug/DebugMenu.h"
#include "game/menus/debug/DebugMenuItemList.h"
#include "game/progression/compendium/CompendiumManager.h"

DESCRIBE(DebugMenuScript)
    .Field("debugMenu", &DebugMenuScript::debugMenu, FieldFlags::Required)
    .Field("fastModeObject", &DebugMenuScript::fastModeObject, FieldFlags::Required)
    .Field("itemList", &DebugMenuScript::itemList, FieldFlags::Required)
    .Field("customerPrefab", &DebugMenuScript::customerPrefab, FieldFlags::Required)
    .Field("inputField", &DebugMenuScript::inputField, FieldFlags::Required)
    .Field("fastModeMergeInterval", &DebugMenuScript::fastModeMergeInterval)
    .Method("PowerMerge", &DebugMenuScript::PowerMerge)
    .Method("SaveGameState", &DebugMenuScript::SaveGameState)
    .Property("IsFastMode", &DebugMenuScript::IsFastMode, &DebugMenuScript::SetIsFastMode);

namespace {

/// Null, with an error, if the provider is of another kind.
const RevenueConversionValueProvider* RevenueProvider() {
    const IConversionValueProvider* provider = AppInterface::SKAdNetworkManager->ConversionValueProvider().get();
    // The cast of a null pointer gives null, so a missing provider and one of another kind both
    // end up in the error branch; the log tells them apart by printing "none" for the missing one.
    const auto* revenue = dynamic_cast<const RevenueConversionValueProvider*>(provider);
    if (!revenue)
        Log::Error("Incorrect conversion value provider type: {0}",
                   provider ? Demangle(typeid(*provider).name()) : "none");
    return revenue;
}

} // namespace

void DebugMenuScript::OnStart() {
    debugMenu->InitializeHomePage({"DEBUG", MainDebugItems()});
    debugMenu->OnClose.Subscribe(this, &DebugMenuScript::CloseAuxiliaryWindows);
    itemList->ItemClicked.Subscribe(this, [this](BaseItemScript* item) {
        // The handler is empty until a cheat first opens the picker, and calling an empty
        // std::function throws.
        if (item && _freeItemClicked)
            _freeItemClicked(*item);
    });
}

void DebugMenuScript::OnUpdate() {
    // The wait must be exceeded, not just reached: with an interval of 1 and a merge at 10.0, an
    // update at 11.0 still returns. While there is no level the timer is left alone, so an overdue
    // merge runs as soon as one exists.
    if (!_isFastMode || Time::Now() - _lastFastModeMerge <= fastModeMergeInterval || !GameLevel::Current())
        return;
    BoardCheats::MergeAllItems();
    AppInterface::CompendiumManager->DEBUG_ClaimAllUnlockedRewards();
    _lastFastModeMerge = Time::Now();
}

void DebugMenuScript::SetIsFastMode(bool isOn) {
    _isFastMode = isOn;
    // Restarting the timer makes the first merge wait a full interval after switching on.
    _lastFastModeMerge = Time::Now();
    fastModeObject->SetActive(isOn);
}

void DebugMenuScript::ToggleRareReward() {
    _guaranteeRareCustomerReward = !_guaranteeRareCustomerReward;
    AppInterface::UIManager->SpawnFadingAlertLabel(
        Format("Rare reward is {0}guaranteed", _guaranteeRareCustomerReward ? "" : "not "));
}

// One picker serves several cheats. Each call flips its visibility and replaces the handler, so a
// pick runs the cheat chosen last.
void DebugMenuScript::TogglePicker(std::function<void(BaseItemScript&)> onPick) {
    itemList->Owner().SetActive(!itemList->Owner().IsActiveSelf());
    _freeItemClicked = std::move(onPick);
}

void DebugMenuScript::CloseAuxiliaryWindows() {
    itemList->Owner().SetActive(false);
    inputField->Owner().SetActive(false);
}

void DebugMenuScript::PowerMerge() {
    StartRoutine(BoardCheats::PowerMerge());
}

void DebugMenuScript::SaveGameState() {
    const std::string file = inputField->GetText();
    // Leaving the field with nothing typed in it closes it.
    if (!file.empty() && AppInterface::PersistenceManager->DoSave(file))
        Log::Info("Saved file: {0}", file);
    // Reached after a save, a failed save and an empty name alike; only a successful save is
    // logged.
    inputField->Owner().SetActive(false);
}

void DebugMenuScript::LogSKAdNetworkPersistedData() {
    // The provider serves only as a check here, since the figures come from the manager. With the
    // wrong kind, RevenueProvider has already logged the error.
    if (!RevenueProvider())
        return;
    const TarniaSKAdNetworkManager& manager = *AppInterface::TarniaSKAdNetworkManager;
    Log::Info("Revenue (cents): {0}, Last Conversion Value: {1}", manager.TotalRevenueInCents(),
              manager.LastConversionValueSent());
}

void DebugMenuScript::LogSKAdNetworkCurrentData() {
    if (const auto* provider = RevenueProvider())
        Log::Info("Conversion Value: {0}", provider->CurrentConversionValue());
}
