#pragma once

#include "data/save/DataSaveMap.h"
#include "engine/render/Image.h"
#include "engine/scene/Wired.h"

/// A pen's floor, fences and trough, in the look of its farm.
class SheepfoldScenery : public Component {
public:
    /// Until a pen is open its overlay brings the floor; `hasOverlay` says whether there is one.
    void Show(const DataSaveSheepfold& sheepfold, EventSheepfoldState state, bool hasOverlay);
    void SetFood(const Sprite& trough);
    Node* GetGrass() const { return m_grass; }

private:
    Wired<Node> m_soil{this, "m_soil"};
    Wired<Node> m_grass{this, "m_grass"};
    Wired<Node> m_container{this, "m_container"};
    Wired<Image> m_feed{this, "m_feed"};
    Wired<Node> m_board{this, "m_board"};
    Wired<Node> m_fenceTop{this, "m_fenceTop"};
    Wired<Node> m_fenceBottom{this, "m_fenceBottom"};
};
