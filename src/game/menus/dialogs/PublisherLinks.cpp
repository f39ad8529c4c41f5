/*
 * Opens the terms page through the platform's shell, taking the address from the settings asset on
 * each call.
 */
#include "game/menus/dialogs/PublisherLinks.h"

#include "core/reflection/Describe.h"
#include "engine/content/Content.h"
#include "platform/Platform.h"
#include "platform/Shell.h"

DESCRIBE(PublisherLinks).Field("termsUrl", &PublisherLinks::termsUrl);

void PublisherLinks::OpenTerms() {
    Platform::Shell().OpenUrl(Content::Load<PublisherLinks>("Settings/PublisherLinks").termsUrl);
}
