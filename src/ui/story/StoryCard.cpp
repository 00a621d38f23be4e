/*
 * Fills the popup for either teller with a title that carries the chapter count, the request and
 * an icon. The two stories differ in their tables and keys, and share the counting.
 */
#include "ui/story/StoryCard.h"

#include "game/Game.h"
#include "game/contents/ContentStory.h"
#include "game/systems/GameSystemContents.h"
#include "shell/resources/ResourceLoader.h"

#include <vector>

namespace {

/// "2/6".
template <class Row>
std::string ChapterLine(const Row* current, const std::vector<Row>& chapters)
{
    const int count = static_cast<int>(chapters.size());
    // Indexes start at 0, so index 1 of six rows gives "2/6". Without a current chapter the line
    // reads "6/6".
    return Format("{0}/{1}", current ? current->index + 1 : count, count);
}

} // namespace

void StoryCard::SetData(bool isOldman)
{
    m_isOldman = isOldman;
    const ContentStory& story = Game::Contents().Story();
    if (isOldman)
        SetTextKey(m_textContentsTitle, "Normal53",
                   ChapterLine(story.GetCurrentOldmanTable(), story.GetTableStoryOldmans()));
    else
        SetTextKey(m_textContentsTitle, "SheepFamily_Random00",
                   ChapterLine(story.GetCurrntGirlTable(), story.GetTableStoryGirls()));
    SetTextKey(m_textExplain, isOldman ? "YesNo02" : "SheepFamily_Random01");
    m_imgIcon->SetSprite(ResourceLoader::LoadIcon(isOldman ? "Icons/Story/OldMan" : "Icons/Story/Girl"));
}
