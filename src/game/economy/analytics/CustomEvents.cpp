/*
 * Gathers game state into flat lists of named fields and passes them to the analytics service as
 * custom events. Public functions that concern items first turn them into a `Subject`, so an item,
 * no item and a plain description all fill the same fields. Records that share a layout go through
 * a common helper, and everything ends in `LogEvent`. The managers read through `AppInterface`
 * must be set before the functions that use them are called.
 */
#include "game/economy/analytics/CustomEvents.h"

#include "core/containers/OrderedMap.h"
#include "core/text/Strings.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/ItemStorageCategory.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/online/identity/UserIDService.h"
#include "game/progression/events/TimedEvent.h"
#include "game/progression/events/TimedEventManager.h"
#include "game/progression/quests/Quest.h"
#include "platform/Platform.h"

namespace {

/// An item as a record describes it, or just a description.
struct Subject {
    static constexpr int NoItem = -1;

    // Both constructors are implicit on purpose of use: callers hand an item pointer or a text
    // straight to a `Subject` parameter. A null item gives the id -1 and an empty description, so
    // the fields are present either way.
    Subject(const BaseItemScript* item)
        : id(item ? item->uniqueId : NoItem), description(item ? item->displayName : "") {}
    // A text alone keeps the id at -1, which tells such a record from one about a real item.
    Subject(std::string description) : description(std::move(description)) {}

    int id = NoItem;
    std::string description;
};

void LogEvent(const char* type, const AnalyticsFields& fields) {
    AppInterface::AnalyticsEventService->LogCustomEvent(type, fields);
}

// Gains and spendings have the same fields, and `amount` is passed on as given; only `type` tells
// the direction.
void LogCurrency(const char* type, const std::string& source, const Subject& subject, const std::string& currency,
                 int amount, int index) {
    LogEvent(type, {{"source", source},
                    {"item_id", subject.id},
                    {"item_desc", subject.description},
                    {"currency", currency},
                    {"amount", amount},
                    {"index", index}});
}

// `used` is what was given up and `target` what it was spent on; either may be without an item.
void LogSpending(const std::string& source, const Subject& used, const Subject& target, int amount, int index) {
    LogEvent("item_spent", {{"source", source},
                            {"used_item_id", used.id},
                            {"used_item_desc", used.description},
                            {"target_item_id", target.id},
                            {"target_item_desc", target.description},
                            {"amount", amount},
                            {"index", index}});
}

AnalyticsValue NameOrNone(const TimedEvent* event) {
    // A default `AnalyticsValue` holds its first alternative, `nullptr`, so a missing event is
    // written as JSON null and not as an empty text.
    return event ? AnalyticsValue(event->Name()) : AnalyticsValue();
}

} // namespace

void CustomEvents::LogCurrencyGained(const std::string& source, const BaseItemScript* item, const std::string& currency,
                                     int amount, int index) {
    LogCurrency("currency_gained", source, item, currency, amount, index);
}

void CustomEvents::LogCurrencySpent(const std::string& source, const BaseItemScript* item, const std::string& currency,
                                    int amount, int index) {
    LogCurrency("currency_spent", source, item, currency, amount, index);
}

void CustomEvents::LogCurrencySpent(const std::string& source, const std::string& description,
                                    const std::string& currency, int amount, int index) {
    LogCurrency("currency_spent", source, description, currency, amount, index);
}

void CustomEvents::LogCurrencyBalances() {
    const StoredItemManager& pantry = *AppInterface::StoredItemManager;
    // The same limit supplies both storage figures, so `used_storage` and `max_storage` refer to
    // one category. It is dereferenced below and must be set.
    const Ref<ItemStorageCategoryLimit> limit = pantry.mainStorageLimit;
    LogEvent("currency_balance", {{"gold", AppInterface::CurrencyManager->GoldAmount()},
                                  {"gems", AppInterface::CurrencyManager->GemsAmount()},
                                  {"energy", AppInterface::EnergyManager->CurrentEnergy()},
                                  {"max_storage", limit->maxStored.Value()},
                                  {"used_storage", pantry.GetItemCountForCategory(*limit)}});
}

void CustomEvents::LogItemGained(const std::string& source, const BaseItemScript* fromItem,
                                 const BaseItemScript* gainedItem, int amount, int index) {
    // Either item may be null; its pair of fields then reads -1 and an empty text.
    const Subject from = fromItem;
    const Subject gained = gainedItem;
    LogEvent("item_gained", {{"source", source},
                             {"from_item_id", from.id},
                             {"from_item_desc", from.description},
                             {"gained_item_id", gained.id},
                             {"gained_item_desc", gained.description},
                             {"amount", amount},
                             {"index", index}});
}

void CustomEvents::LogItemSpent(const std::string& source, const BaseItemScript* usedItem,
                                const BaseItemScript* targetItem, int amount, int index) {
    LogSpending(source, usedItem, targetItem, amount, index);
}

void CustomEvents::LogItemSpent(const std::string& source, const BaseItemScript* usedItem,
                                const std::string& targetDescription, int amount, int index) {
    LogSpending(source, usedItem, targetDescription, amount, index);
}

void CustomEvents::LogQuestProgress(const Quest& quest) {
    // The id is derived from the object name, not from `displayName`, so rewording the shown title
    // leaves it unchanged. `completed` holds when the current step equals the count: with 5 steps,
    // step 4 gives false and step 5 gives true.
    LogEvent("quest_progress", {{"quest_id", QuestId(quest.Name())},
                                {"quest_name", quest.displayName},
                                {"current_step", quest.CurrentStep()},
                                {"step_count", quest.StepCount()},
                                {"completed", quest.CurrentStep() == quest.StepCount()}});
}

int CustomEvents::QuestId(const std::string& name) {
    constexpr uint32_t Seed = 5381;
    constexpr uint32_t Factor = 33;
    constexpr uint32_t Mixer = 1566083941;

    // The hash runs over UTF-16 units, not bytes. For a name with non-ASCII letters, bytes would
    // change both the values and which of the two hashes each one enters.
    const std::u16string units = Strings::ToUtf16(name);
    uint32_t hashes[] = {Seed, Seed};
    // Units at even positions feed the first hash and those at odd positions the second. The
    // arithmetic is unsigned so that it wraps at 32 bits. For "a", the first becomes 5381 * 33 =
    // 177573, xor 97 = 177604, the second stays 5381, and the result is 372029373. The collector
    // knows quests by these numbers, so any change to the constants, the split or the wrapping
    // gives existing quests new ids.
    for (size_t i = 0; i < units.size(); ++i)
        hashes[i % 2] = (hashes[i % 2] * Factor) ^ units[i];
    return static_cast<int>(hashes[0] + hashes[1] * Mixer);
}

void CustomEvents::LogEventStarted(const TimedEvent* prevEvent, const TimedEvent* curEvent) {
    // Either event may be null, for instance when none ran before; its field is then null.
    LogEvent("event_started", {{"prev_event", NameOrNone(prevEvent)}, {"cur_event", NameOrNone(curEvent)}});
}

void CustomEvents::LogEventProgress(const TimedEvent* curEvent, int progressGained, int tierCompleted,
                                    const std::string& eventType, const BaseItemScript* item) {
    const Subject subject = item;
    // Unlike in `LogEventStarted`, a missing event is written as an empty text. `total_progress`
    // is read at the time of the call, so it includes `progress_gained` only if the caller has
    // already added those points.
    LogEvent("event_progress", {{"event_type", eventType},
                                {"item_id", subject.id},
                                {"item_desc", subject.description},
                                {"cur_event", curEvent ? curEvent->Name() : ""},
                                {"progress_gained", progressGained},
                                {"total_progress", AppInterface::TimedEventManager->CurrentEventPoints()},
                                {"new_tier_completed", tierCompleted}});
}

void CustomEvents::LogSceneLoadTime(const std::string& sceneName, double timeInMilliseconds,
                                    bool isRunningTransitions) {
    // The load time is in milliseconds, whereas the startup record uses seconds.
    LogEvent("scene_load_times", {{"scene_name", sceneName},
                                  {"load_time_milliseconds", timeInMilliseconds},
                                  {"hw_ver", Platform::Device().Facts().model},
                                  {"item_count", GameLevel::ItemCount()},
                                  {"is_running_transitions", isRunningTransitions}});
}

void CustomEvents::LogStartupTime(bool isResuming, double startupTime,
                                  const OrderedMap<std::string, double>& stepExecutionTimes) {
    AnalyticsFields fields;
    // Each startup step becomes a field under its own name, in the order of the map.
    for (const auto& [step, seconds] : stepExecutionTimes)
        fields.push_back({step, seconds});
    // These come after the steps, and a repeated name takes the later value: a step called `time`
    // would be replaced by the total startup time.
    fields.insert(fields.end(), {{"time", startupTime},
                                 {"hw_ver", Platform::Device().Facts().model},
                                 {"item_count", GameLevel::ItemCount()},
                                 {"is_resuming", isResuming},
                                 {"is_new_user", AppInterface::UserIDService->IsNewUser()}});
    LogEvent("startup_time", fields);
}

void CustomEvents::LogAssociatedNewUser(const std::string& firstLaunchTempUserHash) {
    // Puts the temporary hash and the device identifier into one record, so that the two can be
    // matched.
    LogEvent("CrashReportTempUser", {{"FirstLaunchTempUserHash", firstLaunchTempUserHash},
                                     {"DeviceUniqueIdentifier", Platform::Device().Facts().uniqueIdentifier}});
}
