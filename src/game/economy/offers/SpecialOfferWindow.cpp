/*
 * Fills a window with a single offer priced in gems and joins its two buttons to the caller's
 * callbacks, each paired with closing the window. `Setup` has to come first, since the update does
 * nothing until an expiry time is stored. After that the update counts the time down and finally
 * raises the close button's click, so an offer that runs out takes the same path as one the player
 * declines.
 */
#include "game/economy/offers/SpecialOfferWindow.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/util/StringUtils.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(SpecialOfferWindow)
    .Field("costLabel", &SpecialOfferWindow::costLabel, FieldFlags::Required)
    .Field("expirationTimeLabel", &SpecialOfferWindow::expirationTimeLabel, FieldFlags::Required)
    .Field("descriptionLabel", &SpecialOfferWindow::descriptionLabel, FieldFlags::Required)
    .Field("buttonLabel", &SpecialOfferWindow::buttonLabel, FieldFlags::Required)
    .Field("offerImage", &SpecialOfferWindow::offerImage, FieldFlags::Required)
    .Field("buyButtonBackgroundImage", &SpecialOfferWindow::buyButtonBackgroundImage, FieldFlags::Required)
    .Field("buyButton", &SpecialOfferWindow::buyButton, FieldFlags::Required)
    .Field("closeButton", &SpecialOfferWindow::closeButton, FieldFlags::Required)
    .Field("disabledTextMaterial", &SpecialOfferWindow::disabledTextMaterial)
    .Field("disabledTextCostMaterial", &SpecialOfferWindow::disabledTextCostMaterial)
    .Field("disabledButtonSprite", &SpecialOfferWindow::disabledButtonSprite)
    .Method("OnClickCloseButton", &SpecialOfferWindow::OnClickCloseButton);

void SpecialOfferWindow::Setup(const SpecialOfferMenuParam& setupParam) {
    costLabel->SetText(ToText(setupParam.cost));
    descriptionLabel->SetText(setupParam.descriptionText);
    offerImage->sprite = setupParam.offerSprite;
    _expirationTime = setupParam.expirationTime;
    CloseAfter(*buyButton, setupParam.OnBuyAction);
    CloseAfter(*closeButton, setupParam.OnCloseAction);

    // Too few gems changes only the looks. Both buttons are already wired by now, so the buy
    // action still runs when pressed. At a cost of 50, a player with 50 gems sees the normal style
    // and one with 49 the disabled one.
    if (AppInterface::CurrencyManager->GemsAmount() >= setupParam.cost)
        return;
    buttonLabel->SetStyle(disabledTextMaterial);
    costLabel->SetStyle(disabledTextCostMaterial);
    buyButtonBackgroundImage->sprite = disabledButtonSprite;
}

// The action is subscribed ahead of the closing. An empty action is left out, and the button then
// just closes the window.
void SpecialOfferWindow::CloseAfter(Button& button, Action action) {
    if (action)
        button.onClick.Subscribe(this, std::move(action));
    button.onClick.Subscribe(this, &SpecialOfferWindow::CloseMenu);
}

void SpecialOfferWindow::OnUpdate() {
    if (!_expirationTime)
        return;
    // The exact moment of expiry still counts as open and shows a zero span, so the difference
    // passed on is never negative.
    if (const DateTime now = GameTime::Now(); now <= *_expirationTime)
        expirationTimeLabel->SetText(StringUtils::ToHMSString(*_expirationTime - now));
    else
        closeButton->onClick.Invoke();
}

void SpecialOfferWindow::OnClickCloseButton() {
    SoundManager::Play(&SoundManager::MenuTap);
    CloseMenu();
}
