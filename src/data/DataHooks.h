#pragma once

#include "core/CloudSavedGame.h"
#include "engine/Engine.h"
#include "engine/base/Signal.h"

struct Product;

/// The calls that the data room makes to the rooms above it. One that is not set does nothing.
struct DataHooks {
    static DataHooks& Get() { return Engine::Service<DataHooks>(); }

    // Set by the application.

    CloudSavedGame cloud;
    /// Fades to the title scene, which loads the data again.
    Callback<> returnToTitle;
    /// Takes false when a save point could not store the progress, after one that could, and true when one can
    /// again.
    Callback<bool> savingChanged;

    // For analytics, also set by the application.

    /// Takes the count.
    Callback<int> researchPointsSpent;
    /// Take the item's index.
    Callback<int> boostUsed;
    Callback<int> timeTicketUsed;
    /// Takes the product and the number of its INAPP_ITEM_TYPE.
    Callback<const Product&, int> productPurchased;
    /// Takes the count.
    Callback<int> gemsPurchased;
    /// Take the item's index and the count.
    Callback<int, int> boostsPurchased;
    Callback<int, int> timeTicketsPurchased;

    // Set by the game scene's notice bus, with itself as the receiver, so that they end with it.

    Callback<> playPointsGranted;
    /// Takes the new count.
    Callback<int> gemPiecesChanged;
};
