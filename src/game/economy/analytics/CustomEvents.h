#pragma once

#include <string>

class BaseItemScript;
class Quest;
class TimedEvent;
template <class Key, class Mapped>
class OrderedMap;

/// The analytics records that several parts of the game log alike. The currency names are those of `Common`.
namespace CustomEvents {

inline constexpr int NoIndex = -1;

void LogCurrencyGained(const std::string& source, const BaseItemScript* item, const std::string& currency, int amount,
                       int index = NoIndex);
void LogCurrencySpent(const std::string& source, const BaseItemScript* item, const std::string& currency, int amount,
                      int index = NoIndex);
void LogCurrencySpent(const std::string& source, const std::string& description, const std::string& currency,
                      int amount, int index = NoIndex);
void LogCurrencyBalances();

void LogItemGained(const std::string& source, const BaseItemScript* fromItem, const BaseItemScript* gainedItem,
                   int amount, int index = NoIndex);
void LogItemSpent(const std::string& source, const BaseItemScript* usedItem, const BaseItemScript* targetItem,
                  int amount, int index = NoIndex);
void LogItemSpent(const std::string& source, const BaseItemScript* usedItem, const std::string& targetDescription,
                  int amount, int index = NoIndex);

void LogQuestProgress(const Quest& quest);
/// The number by which the collector knows the quest of that object name.
int QuestId(const std::string& name);

void LogEventStarted(const TimedEvent* prevEvent, const TimedEvent* curEvent);
/// `eventType` is the name of the kind of points; `tierCompleted` is -1 if the tier did not change.
void LogEventProgress(const TimedEvent* curEvent, int progressGained, int tierCompleted, const std::string& eventType,
                      const BaseItemScript* item);

void LogSceneLoadTime(const std::string& sceneName, double timeInMilliseconds, bool isRunningTransitions);
/// The times are in seconds.
void LogStartupTime(bool isResuming, double startupTime, const OrderedMap<std::string, double>& stepExecutionTimes);
void LogAssociatedNewUser(const std::string& firstLaunchTempUserHash);

} // namespace CustomEvents
