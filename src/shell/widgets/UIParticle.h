#pragma once

#include "core/BaseBehaviour.h"

/// The root of particle effects shown over the interface. `sortOrder` in its template lifts them above the screens.
class UIParticle : public BaseBehaviour {
public:
    void SetOrderInLayer(int order);
    void Configure(const Attributes& attributes) override;
};
