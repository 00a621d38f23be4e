/*
 * Turns world positions into canvas positions and back through a view made afresh for each
 * request. Cameras add themselves to a shared list when enabled and leave it when disabled, and
 * the last in the list supplies the farm's view. The node helpers pick the view by the node's
 * layer, so callers need not know which camera applies.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(Camera);

namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

} // namespace

View View::Of(Layer layer)
{
    if (const Camera* camera = layer == Layer::Farm ? Camera::Main() : nullptr)
        return camera->GetView();
    return {.canvasSize = Engine::Get().GetDisplay().CanvasSize()};
}

Affine View::WorldToScreenMatrix() const
{
    // A size of 12.8 halves the scale and so shows twice as much. The size must not be zero.
    const float scale = CanvasUnitsPerWorldUnit * (DefaultSize / size);
    // The offset makes `center` land in the middle of the canvas.
    return {{scale, 0}, {0, scale}, canvasSize * 0.5f - center * scale};
}

Vec2 ScreenPositionOf(const Node& node)
{
    return View::Of(node.GetLayer()).WorldToScreen(node.GetPosition());
}

Rect ScreenRectOf(const Node& node)
{
    return View::Of(node.GetLayer()).WorldToScreenMatrix().Bounds(node.GetWorldRect());
}

Quad ScreenQuadOf(const Node& node, const Rect& rect)
{
    const Affine toScreen = View::Of(node.GetLayer()).WorldToScreenMatrix();
    const Affine& toWorld = node.LocalToWorld();
    // The corners go round the rectangle, so neighbours in the quad share an edge even after
    // turning.
    Quad corners{rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
    for (Vec2& corner : corners)
        corner = toScreen.Apply(toWorld.Apply(corner));
    return corners;
}

Vec2 ConvertBetweenLayers(Vec2 world, Layer from, Layer to)
{
    // Different layers meet at the screen point they share.
    return from == to ? world : View::Of(to).ScreenToWorld(View::Of(from).WorldToScreen(world));
}

Camera* Camera::Main()
{
    const auto& cameras = Engine::Service<EnabledCameras>().list;
    return cameras.empty() ? nullptr : cameras.back().Get();
}

View Camera::GetView() const
{
    return {GetNode()->GetPosition(), m_size, Engine::Get().GetDisplay().CanvasSize()};
}

void Camera::Configure(const Attributes& attributes)
{
    attributes.Read("cameraSize", m_size);
    attributes.Read("background", m_background);
}

void Camera::OnEnable()
{
    Engine::Service<EnabledCameras>().list.emplace_back(this);
}

void Camera::OnDisable()
{
    // Also drops references that have become null. Once the last camera goes, the one enabled
    // before it is the main one again.
    std::erase_if(Engine::Service<EnabledCameras>().list,
                  [this](const Camera* camera) { return !camera || camera == this; });
}
