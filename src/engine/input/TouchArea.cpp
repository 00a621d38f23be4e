/*
 * Gives its node a rect and makes it a touch target.
 */
#include "engine/input/TouchArea.h"

REGISTER_COMPONENT(TouchArea);

void TouchArea::OnAttach()
{
    GetNode()->MakeRect();
    GetNode()->SetTouchTarget(true);
}
