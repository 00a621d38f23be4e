#pragma once

#include "engine/scene/Wired.h"

/// A row of star slots, the first few of which are lit.
class StarSlotList : public Component {
public:
    void SetData(int count);

private:
    WiredList<Node> m_stars{this, "star"};
};
