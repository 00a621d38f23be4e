#pragma once

#include "data/save/SaveEnums.h"
#include "data/tables/ContentsRows.h"
#include "game/contents/BaseGameSystemContents.h"

#include <vector>

/// Keeps the progress of the old man's story, whose chapters ask for paintings, and of the girl's, whose chapters ask
/// for her family of sheep. A step that does not follow from the story's state does nothing.
class ContentStory : public BaseGameSystemContents {
public:
    void Initialize() override;

    STORY_STATE GetCurrentOldmanState() const;
    const TableStoryOldman* GetTableStoryOldman(int index) const;
    const std::vector<TableStoryOldman>& GetTableStoryOldmans() const;
    /// Null past the last chapter.
    const TableStoryOldman* GetCurrentOldmanTable() const;
    const TableStoryOldman* GetOldmanByArtIndex(int artIndex) const;
    void OpenOIdmanStory();
    void AcceptOldmanStory();
    void CheckSuccessOldmanStory();
    /// Grants the chapter's rewards and goes on to the next chapter.
    void ReceiveRewardOldmanStory();

    STORY_STATE GetCurrentGirlState() const;
    const TableStoryGirl* GetTableStoryGirl(int index) const;
    const std::vector<TableStoryGirl>& GetTableStoryGirls() const;
    /// Null past the last chapter.
    const TableStoryGirl* GetCurrntGirlTable() const;
    void OpenGirlStory();
    void AcceptGirlStory();
    void CatchSheep(int index);
    void CheckSuccessGirlStory();
    void ReceiveRewardGirlStory();
};
