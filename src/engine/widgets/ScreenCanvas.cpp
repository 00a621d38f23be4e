/*
 * Fits the node to the display's canvas on attaching and again at each update, so that a resized
 * canvas is followed.
 */
#include "engine/widgets/ScreenCanvas.h"

#include "engine/Engine.h"
#include "engine/render/Display.h"

REGISTER_COMPONENT(ScreenCanvas);

void ScreenCanvas::OnAttach()
{
    GetNode()->MakeRect();
    GetNode()->SetLayer(Layer::Interface);
    OnUpdate();
}

void ScreenCanvas::OnUpdate()
{
    GetNode()->SetSize(Engine::Get().GetDisplay().CanvasSize());
}
