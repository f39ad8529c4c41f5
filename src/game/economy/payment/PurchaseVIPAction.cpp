/*
 * Opens the payment window at the current timed event's VIP price, with the event's name as the
 * analytics source. An event must be running when it is activated.
 */
#include "game/economy/payment/PurchaseVIPAction.h"

#include "core/reflection/Describe.h"
#include "game/economy/payment/PaymentWindow.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/events/TimedEvent.h"
#include "game/progression/events/TimedEventManager.h"

DESCRIBE(PurchaseVIPAction)
    .Field("paymentWindow", &PurchaseVIPAction::paymentWindow, FieldFlags::Required)
    .Method("Activate", &PurchaseVIPAction::Activate);

void PurchaseVIPAction::Activate() {
    const Ref<TimedEvent> running = AppInterface::TimedEventManager->CurrentEvent();
    const TimedEvent& event = *running;
    SoundManager::Play(&SoundManager::MenuTap);

    const Ref<PaymentWindow> window = AppInterface::UIManager->CreateAndAddMenu(paymentWindow);
    window->PopulateFixedCost({}, {}, event.Name(), "Golden Ticket", event.vipCost, nullptr,
                              [] { AppInterface::TimedEventManager->SetHasPurchasedVIP(true); });
}
