#pragma once

#include "core/BigInteger.h"
#include "data/save/SaveEnums.h"
#include "game/units/ObjectUnit.h"

class StructureFactory;

/// A worker or a ship. Its load also counts as the factory's wool in transit, which is saved, so quitting loses none.
class WoolCarrier : public ObjectUnit {
public:
    /// What the factory hands a worker or a ship that it has had made.
    struct Setup {
        StructureFactory* factory = nullptr;
    };
    virtual void Initialize(const Setup& setup);
    void Release() override;
    virtual void RecieveWool(const BigInteger& wool) = 0;

    /// Null once released.
    StructureFactory* GetFactory() const { return m_structure; }
    /// The factory only sends out carriers that are not working.
    bool GetIsWork() const { return m_isWork; }
    const BigInteger& GetStorage() const { return m_storage; }
    void AddStorageWool(const BigInteger& wool);
    BigInteger GetStorageWoolAndClear();

protected:
    virtual void OnChangeSkin(SKIN_TYPE type) = 0;

    bool m_isWork = false;

private:
    Ref<StructureFactory> m_structure;
    BigInteger m_storage;
};
