#pragma once

#include "game/contents/ContentWildVisitor.h"
#include "game/contents/DataWildAnimal.h"

#include <optional>

/// Now and then sends a wild sheep or a wild animal to the wild area, and keeps those that the player tames.
class ContentWildAnimal : public ContentWildVisitor {
public:
    void Initialize() override;

    void RegisterTimerWildAnimalContent();
    /// The wild area opens with the second wasteland.
    bool CheckOpenContent() const { return GetCurrentWildAreaIndex() >= 0; }
    /// -1 while it is closed.
    int GetCurrentWildAreaIndex() const;
    /// Does nothing while the area is closed or taken.
    void StartWildAnimalContent(WildAnimalType type);
    void TamingSuccess();

private:
    void OnTimeWildAnimalContent(int contentType, TimeSpan time);
    /// The wanted kind, or the other when the farm has no room for it; none when it has room for neither.
    static std::optional<WildAnimalType> CheckMaxWildUnitCount(WildAnimalType wanted);
    std::optional<DataWildAnimal> GetWildAnimalData(WildAnimalType type, bool isFirst) const;
    /// Both return the new record's id.
    unsigned KeepWildAnimal() const;
    unsigned KeepWildSheep() const;

    DataWildAnimal m_wildData;
};
