#include "shell/widgets/EventSystemDragModifier.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

void EventSystemDragModifier::SetDragThreshold()
{
    constexpr float dragThresholdCM = 0.5f;
    constexpr float inchToCm = 2.54f;
    // With a threshold of 0 the least tremor would cancel a tap.
    if (const float unitsPerInch = Engine::Get().GetDisplay().CanvasUnitsPerInch(); unitsPerInch > 0)
        Input::Get().SetDragThreshold(dragThresholdCM * unitsPerInch / inchToCm);
}
