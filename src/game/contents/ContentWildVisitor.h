#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "game/contents/BaseGameSystemContents.h"
#include "game/contents/WildAnimalType.h"

class ObjectUnit;
enum class EventTimeType : int;

/// What the two modules that send visitors to the wild area share. Only one visitor is there at a time.
class ContentWildVisitor : public BaseGameSystemContents {
public:
    void Release() override { RemoveWildAnimal(); }

    /// Whether this module's visitor is on the farm.
    bool GetContentActiveState() const;
    /// Takes the visitor away at once.
    void RemoveWildAnimal();

    /// Just right of the screen.
    static Vec3 GetWildAnimalStartPosition();
    static Vec3 GetWildAnimalEndPosition();

protected:
    static bool IsWildAreaTaken();
    /// After an interval drawn from the table.
    static DateTime DrawNextVisit(EventTimeType type);
    static Node* GetVisitorParent();

    Ref<ObjectUnit> m_wildObject;
};
