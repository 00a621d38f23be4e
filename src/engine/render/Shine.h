#pragma once

#include "engine/scene/Node.h"

class Image;

/// While it is enabled, sweeps a band of light across its node's image again and again.
class Shine : public Component {
public:
    void Configure(const Attributes& attributes) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<Image> m_image;
    float m_sweepSeconds = 0.7f;
    float m_pauseSeconds = 1.6f;
    double m_startTime = 0;
};
