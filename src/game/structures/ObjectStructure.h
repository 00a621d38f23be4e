#pragma once

#include "engine/base/NamedEnum.h"
#include "game/BaseObject.h"

NAMED_ENUM(GameStructureType, Sheepfold, Factory, Wasteland);

/// A pen, a wasteland or the factory. It is initialised with the `std::shared_ptr` of its save record, changes that
/// record in place, and stays idle until the game starts.
class ObjectStructure : public BaseObject {
public:
    void Initialize(const Args& param) override;
    void Release() override;
    /// Enters the saved state.
    virtual void OnGameStart() = 0;

    GameStructureType GetStructureType() const { return m_structureType; }

protected:
    explicit ObjectStructure(GameStructureType type) : m_structureType(type) {}

private:
    GameStructureType m_structureType;
};
