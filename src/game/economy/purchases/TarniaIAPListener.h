#pragma once

#include "platform/Store.h"

/// Hears how every store purchase ends, whoever started it.
class TarniaIAPListener {
public:
    virtual ~TarniaIAPListener() = default;

    virtual void DidCompleteIAP(const StoreProduct& product) = 0;
    virtual void DidCancelIAP(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};
