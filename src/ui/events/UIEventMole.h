/*
 * Declares a gold popup that ties the mole event's end and reset to the payment.
 */
#pragma once

#include "ui/events/EventGoldPopup.h"

/// Pays for a caught mole.
class UIEventMole : public EventGoldPopup {
public:
    UIEventMole() : EventGoldPopup(ADS_PLACE::MoleCatch) {}

private:
    void OnCreate() override;
    void RewardResult(bool isMultiple) override;
    void Release() override;
};
