#pragma once

#include "engine/scene/Node.h"

/// What a camera sees. Screen space is in canvas units from the lower left; the viewport runs from 0 to 1.
struct View {
    static constexpr float DefaultSize = 6.4f;

    /// The view of the layer's active camera, or one of the default size at the origin when it has none.
    static View Of(Layer layer);

    Vec2 center{0};
    /// The world units from the centre to the top of a 1280-unit canvas. A taller canvas shows more.
    float size = DefaultSize;
    Vec2 canvasSize{720, 1280};

    Affine WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenMatrix().Inverse().Apply(screen); }
    Vec2 WorldToViewport(Vec2 world) const { return WorldToScreen(world) / canvasSize; }
    Vec2 ViewportToWorld(Vec2 viewport) const { return ScreenToWorld(viewport * canvasSize); }
    Rect VisibleWorld() const { return {ViewportToWorld({0, 0}), ViewportToWorld({1, 1})}; }
};

/// Where a node's pivot and rectangle are on the screen, whichever camera shows it.
Vec2 ScreenPositionOf(const Node& node);
Rect ScreenRectOf(const Node& node);
/// The corners of a rectangle in the node's own units, turned and scaled as the node is drawn, on the screen.
Quad ScreenQuadOf(const Node& node, const Rect& rect);
/// The world point that the layer `to` shows at the same place as `from` shows `world`.
Vec2 ConvertBetweenLayers(Vec2 world, Layer from, Layer to);

/// Shows the farm from its node's position. The interface always has the default view.
class Camera : public Component {
public:
    /// The camera enabled last; null when there is none.
    static Camera* Main();

    View GetView() const;
    float GetSize() const { return m_size; }
    void SetSize(float size) { m_size = size; }
    const Color& GetBackground() const { return m_background; }
    void SetBackground(Color color) { m_background = color; }
    /// Switched off, it keeps its view but spares drawing the farm behind a screen that covers it.
    bool IsDrawing() const { return m_isDrawing; }
    void SetDrawing(bool isDrawing) { m_isDrawing = isDrawing; }

    void Configure(const Attributes& attributes) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_size = View::DefaultSize;
    Color m_background = Color::Black();
    bool m_isDrawing = true;
};
