#pragma once

#include "engine/base/NamedEnum.h"
#include "game/BaseObject.h"

NAMED_ENUM(GameStructureType, Sheepfold, Factory, Wasteland);

/// A pen, a wasteland or the factory. The maker initialises it with a `Setup` that holds the `std::shared_ptr` of its
/// save record; it changes that record in place, and stays idle until the game starts.
class ObjectStructure : public BaseObject {
public:
    void Release() override;
    /// Enters the saved state.
    virtual void OnGameStart() = 0;

    GameStructureType GetStructureType() const { return m_structureType; }

protected:
    explicit ObjectStructure(GameStructureType type) : m_structureType(type) {}
    /// The first step of every structure's set-up: it waits for the game to start.
    void Initialize();

private:
    GameStructureType m_structureType;
};
