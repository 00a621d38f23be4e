/*
 * Declares the wasteland that acts on its states, with the scene parts it switches on and off.
 * Initialize wires those parts together, OnGameStart then shows the saved state, and from there
 * EventState drives each change.
 */
#pragma once

#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/StructureWasteland.h"
#include "game/structures/WastelandConstruction.h"
#include "game/structures/WastelandWolf.h"

/// Takes a wasteland from closed through its sale and construction to the Open button.
class WastelandNormal : public StructureWasteland {
public:
    void Initialize(const Setup& setup) override;
    void OnGameStart() override;
    // The arguments are ignored.
    void EventState(EventWastelandState state, const Args& param = {}) override;
    UnitSheep* CreateSheep(Vec3 localPosition) override;
    void RemoveAllSheep() override;

private:
    void ShowThemedImages();
    void EventLock();
    void EventUnlock();
    void EventOpen();
    // Called by the purchase panel once the land is paid for.
    void StartConstruction();
    void SetUIState(EventWastelandState state);

    Wired<Node> m_transformField{this, "m_transformField"};
    // Each new sheep gets its own list of these points.
    WiredList<Node> m_transformPoints{this, "m_transformPoints"};
    WiredList<Image> m_themedImages{this, "m_themedImages"};
    // Stays up while the land is closed and while it is for sale.
    Wired<Node> m_thicket{this, "m_thicket"};
    Wired<Node> m_groupClose{this, "m_groupClose"};
    Wired<Node> m_groupUnlock{this, "m_groupUnlock"};
    Wired<PurchasePanel> m_purchasePanel{this, "m_purchasePanel"};
    Wired<WastelandConstruction> m_construction{this, "m_construction"};
    Wired<WastelandWolf> m_wolf{this, "m_wolf"};
    Wired<Button> m_buttonOpen{this, "m_buttonOpen"};
};
