#pragma once

#include "game/contents/DataWildAnimal.h"
#include "game/units/wild/WildVisitor.h"

NAMED_ENUM(EventWildFamilySheepState, Appear, Taming_Success, Leave);

/// One of the girl's lost sheep, as the rest of the game knows it.
class UnitWildFamilySheep : public WildVisitor {
public:
    struct Setup {
        DataWildFamilySheep data;
    };
    virtual void Initialize(const Setup& setup) = 0;
    virtual void EventState(EventWildFamilySheepState state) = 0;
    const DataWildFamilySheep& GetData() const { return m_data; }

protected:
    DataWildFamilySheep m_data;
};
