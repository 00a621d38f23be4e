#pragma once

#include "engine/base/NamedEnum.h"
#include "shell/services/Facade.h"

struct Product;

NAMED_ENUM(ATTRIBUTION_AD_TYPE, BANNER, INTERSTITIAL, REWARD, NATIVE);

/// Reports ad views, ad clicks and purchases to the install-attribution service.
class AttributionManager : public Facade<AttributionManager> {
public:
    AttributionManager();

    void ShowAD(ATTRIBUTION_AD_TYPE type);
    void ClickAD(ATTRIBUTION_AD_TYPE type);
    void Purchase(const Product& product);
};
