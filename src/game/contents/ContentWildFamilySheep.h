#pragma once

#include "engine/render/Sprite.h"
#include "game/contents/ContentWildVisitor.h"
#include "game/contents/DataWildAnimal.h"

/// Sends the girl's lost sheep across the wild area, again and again, for as long as her story waits for it here.
class ContentWildFamilySheep : public ContentWildVisitor {
public:
    void Initialize() override;
    void Release() override;

    bool CheckOpenContent() const;
    /// Arms the timer if the story waits for its sheep on this farm.
    void OnChangeQuestState();
    /// Does nothing while the timer is armed.
    void RegisterTimerWildFamilySheepContent(bool isShortTime);
    /// Does nothing while the area is taken, or when the story does not wait for it.
    void StartWildFamilySheepContent();
    void TamingSuccess();
    /// Empty on a farm that has no chapter.
    static Sprite GetSpriteFamilyIcon();

private:
    void OnTimeWildFamilySheepContent(int contentType, TimeSpan time);

    DataWildFamilySheep m_wildData;
};
