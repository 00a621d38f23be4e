#pragma once

#include "engine/animation/Tween.h"
#include "ui/events/EventGoldPopup.h"

#include <vector>

/// The whole angel-sheep event: she flies over the farm and back, and a tap turns the screen into her reward's popup.
class UIEventAngelSheep : public EventGoldPopup {
public:
    UIEventAngelSheep() : EventGoldPopup(ADS_PLACE::AngleSheep) {}

private:
    void OnCreate() override;
    void OnStart() override;
    void RewardResult(bool isMultiple) override;
    void Release() override;

    std::vector<Vec2> GetAngelSheepPath() const;
    void OnWaypointChange(int index);
    void OnCompletedLoops();
    void OnClickAngelSheep();

    Wired<Node> m_objPanel{this, "m_objPanel"};
    Wired<Node> m_objSheep{this, "m_objSheep"};
    Wired<Node> m_transformTitleSheep{this, "m_transformTitleSheep"};
    WiredList<Node> m_transformAngelSheepPath{this, "m_transformAngelSheepPath"};
    std::vector<Vec2> m_path;
    Tween m_flight;
    bool m_isReturning = false;
};
