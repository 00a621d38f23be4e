#pragma once

#include "engine/scene/Wired.h"

/// A row of star slots, the first few of which are lit: from the left, or from the right in a right-to-left language.
class StarSlotList : public Component {
public:
    void SetData(int count);

private:
    WiredList<Node> m_stars{this, "star"};
};
