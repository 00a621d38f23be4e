#pragma once

#include "engine/widgets/ScrollView.h"

#include <optional>

/// A scroll view whose content zooms, about the fingers or the pointer, by pinching or with the wheel.
class ScrollViewPinchable : public ScrollView {
public:
    /// The zoom that the content is heading for.
    float GetZoom() const { return m_currentZoom; }

    void Configure(const Attributes& attributes) override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    struct Pinch {
        float startDistance;
        float startZoom;
    };

    void OnUpdate() override;
    void FollowFingers();
    void FocusOn(Vec2 screen);
    void SetZoom(float zoom) { m_currentZoom = std::max(m_minZoom, std::min(zoom, m_maxZoom)); }
    void FollowZoom();

    float m_minZoom = 1;
    float m_maxZoom = 2;
    float m_currentZoom = 1;
    std::optional<Pinch> m_pinch;
    /// The point that stays put, measured like the scroll offset, from the view's top left.
    Vec2 m_focus{0};
    bool m_blockPan = false;
};
