#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

/// Keeps the words of a sign, button or label on the farm readable. A wide canvas steps the farm's camera back, which
/// shrinks the farm's words with its pictures; this grows its node again, by as much as its smallest words need to
/// reach the house's smallest size and never more than the step back, so that what is large enough already keeps the
/// farm's proportions. It grows about its pivot, or about what stays where it is: the spot of its rectangle that
/// `growsFrom` names ("left", "bottom", "0.5 1"), or the point `growsAbout` in its own units from its pivot, for a node
/// of no size.
class ReadableSize : public Component {
public:
    /// The house's smallest drawn label, in canvas units.
    static constexpr float SmallestSize = 22;

    /// How much it has grown: 1 on a standard canvas or a taller one.
    float GetGrowth() const { return m_growth; }

    void Configure(const Attributes& attributes) override;

private:
    void OnEnable() override { Apply(); }
    // The window can be resized at any time.
    void OnUpdate() override { Apply(); }
    void Apply();
    /// The size of its smallest words on a standard canvas, at the smallest that they may shrink to.
    float SmallestWords() const;

    /// Where it grows from, in its own units from its pivot.
    Vec2 GrowthCentre() const;

    std::optional<Vec2> m_growsFrom;
    Vec2 m_growsAbout{0};
    float m_stepBack = 1;
    float m_growth = 1;
};
