#pragma once

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/contents/WildAnimalType.h"
#include "game/effects/FlyInEffect.h"

#include <string_view>

/// A coin. It bursts around the middle of the screen, wherever it started.
class EffectGoldForUI : public FlyInEffect {
public:
    void SetEffect(Flight flight);
};

class EffectGemForUI : public FlyInEffect {
public:
    void SetEffect(Flight flight);
};

class EffectProductionPointForUI : public FlyInEffect {
public:
    void SetEffect(Flight flight);
};

class EffectItemBoostForUI : public FlyInEffect {
public:
    void SetEffect(std::string_view iconName, Flight flight);

private:
    Wired<Image> m_imageIcon{this, "m_imageIcon"};
};

class EffectItemTimeTicketForUI : public FlyInEffect {
public:
    void SetEffect(int minutes, Flight flight);

private:
    Wired<Text> m_textTime{this, "m_textTime"};
};

/// Gem pieces from a cleaned pen. They fade away on arrival, and count at the flight's `onEnd`.
class EffectPieceGemForUI : public FlyInEffect {
public:
    void SetEffect(Flight flight);

private:
    void OnDisable() override { ResetPool(); }
};

/// A collection sheep's heart. It counts at the flight's `onImpact`.
class EffectAffectionForUI : public FlyInEffect {
public:
    void SetEffect(Flight flight);
};

/// A tamed visitor on its way to its place. It does not scatter.
class EffectWildUnitForUI : public FlyInEffect {
public:
    void SetEffect(WildAnimalType type, int unitIndex, Flight flight);
};
