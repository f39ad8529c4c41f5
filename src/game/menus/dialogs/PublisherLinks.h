#pragma once

#include "engine/content/Asset.h"

/// The publisher's web pages: the asset "Settings/PublisherLinks".
class PublisherLinks : public Asset {
public:
    /// In the device's browser.
    static void OpenTerms();

    /// The web address that the terms of service buttons open.
    std::string termsUrl;
};
