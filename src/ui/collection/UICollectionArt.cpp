/*
 * Builds the gallery from the state of two stories, the old man's and the girl's. UICollectionArt
 * listens for changes in either: the old man's refill the wall of paintings, the girl's bring new
 * sheep in or clear them all out. Each visitor reads its story's state afresh whenever it is
 * refreshed or tapped, so none of them keeps a copy that could go stale. The end of the girl's
 * story overrides the rest: paintings count as covered and both visitors count as gone.
 */
#include "ui/collection/UICollectionArt.h"

#include "data/ManagerData.h"
#include "engine/base/Random.h"
#include "engine/scene/Attributes.h"
#include "game/contents/ContentCollection.h"
#include "game/contents/ContentStory.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/collection/UICollectionArtSheep.h"
#include "ui/shop/UIShopItem.h"
#include "ui/story/UIDialogue.h"
#include "ui/story/UIStoryGetQuest.h"
#include "ui/story/UIStorySuccess.h"

#include <array>

REGISTER_COMPONENT(UICollectionArtItem);
REGISTER_COMPONENT(UICollectionArtDetail);
REGISTER_COMPONENT(GalleryVisitor);
REGISTER_COMPONENT(UICollectionArt);

namespace {

using enum STORY_STATE;

constexpr float EarliestMessageSeconds = 1;
constexpr float LatestMessageSeconds = 3;
/// From this chapter on, the old man's paintings come from expeditions.
constexpr int FirstExpeditionChapter = 4;

constexpr std::array MessageOldmanArt{"OldMan_Story_Random1-4_00", "OldMan_Story_Random1-4_01",
                                      "OldMan_Story_Random1-4_02"};
constexpr std::array MessageOldmanExpedition{"OldMan_Story_Random5-6_00", "OldMan_Story_Random5-6_01"};
constexpr std::array MessageOldmanComplete{"OldMan_Story_Random_Clear00", "OldMan_Story_Random_Clear01"};
constexpr std::array MessageGirl{"SheepFamily_Random02", "SheepFamily_Random03", "SheepFamily_Random04",
                                 "SheepFamily_Random05", "SheepFamily_Random06"};

ContentStory& Story()
{
    return Game::Contents().Story();
}

/// The end of the girl's story empties the gallery.
bool HasEveryoneLeft()
{
    return Story().GetCurrentGirlState() == COMPLETE;
}

// A painting shows only when its chapter lies before the current one and it has been obtained.
// With chapter 3 current, the painting of chapter 3 is still covered; it needs chapter 4 to begin.
// One that belongs to no chapter stays covered.
bool IsUncovered(int artIndex)
{
    const TableStoryOldman* chapter = Story().GetOldmanByArtIndex(artIndex);
    return chapter && chapter->index < Game::Save().UserData().m_currentStoryOldmanIndex &&
           Game::Progress().GetSaveArt(artIndex)->isGet && !HasEveryoneLeft();
}

template <class Card>
void OpenStoryCard(bool isOldman)
{
    if (auto* card = OpenUI<Card>())
        card->SetData(isOldman);
}

} // namespace

void UICollectionArtItem::OnCreate()
{
    BindButton(m_btnArt, {this, &UICollectionArtItem::OnClickArt});
}

void UICollectionArtItem::SetData(const TableItemArt& row)
{
    m_tableArt = row;
    const bool isUncovered = IsUncovered(row.index);
    m_objOpen->SetActive(isUncovered);
    m_objClose->SetActive(!isUncovered);
    if (isUncovered)
        m_imgArt->SetSprite(ResourceLoader::LoadSpriteArt(row.index, true));
}

void UICollectionArtItem::OnClickArt()
{
    // Asked again at the tap instead of being remembered from SetData, so the answer follows the
    // story as it stands now.
    if (!IsUncovered(m_tableArt.index))
        return;
    if (auto* detail = OpenUI<UICollectionArtDetail>())
        detail->SetData(m_tableArt);
}

void UICollectionArtDetail::OnCreate()
{
    BindButton(m_btnClose, {this, &UICollectionArtDetail::CloseSelf});
    for (Button* share : m_btnShare)
        share->OnClick.Add(PlayButtonSound);
}

void UICollectionArtDetail::SetData(const TableItemArt& row)
{
    m_imgArt->SetSprite(ResourceLoader::LoadSpriteArt(row.index, true));
    SetTextKey(m_textTitle, row.name);
}

void GalleryVisitor::Initialize(bool isOldman)
{
    // Has to be set before FollowLanguage, whose handler asks GetState which of the two stories to
    // read.
    m_isOldman = isOldman;
    BindButton(m_button, {this, &GalleryVisitor::OnClick});
    FollowLanguage({this, &GalleryVisitor::RestartMessage});
}

void GalleryVisitor::RestartMessage()
{
    // A message still waiting for its delay would otherwise appear on top of the new one. Outside
    // PROGRESS the bubble simply stays hidden.
    m_message.Stop();
    m_objMessage->SetActive(false);
    if (GetState() == PROGRESS)
        ReplaceRoutine(m_message, ShowMessage());
}

STORY_STATE GalleryVisitor::GetState() const
{
    return m_isOldman ? Story().GetCurrentOldmanState() : Story().GetCurrentGirlState();
}

void GalleryVisitor::RefreshMarks()
{
    // The girl's ending hides the old man as well, whatever the state of his own story.
    m_button->SetActive(GetState() != CLOSE && !HasEveryoneLeft());
    m_objNewQuest->SetActive(GetState() == OPEN);
    m_objComplete->SetActive(GetState() == SUCCESS);
}

// The states not named here, CLOSE and COMPLETE, leave the tap without effect.
void GalleryVisitor::OnClick()
{
    if (GetState() == OPEN)
        UIDialogue::PlayStory(m_isOldman);
    else if (GetState() == PROGRESS)
        OpenStoryCard<UIStoryGetQuest>(m_isOldman);
    else if (GetState() == SUCCESS)
        OpenStoryCard<UIStorySuccess>(m_isOldman);
}

Routine GalleryVisitor::ShowMessage()
{
    // The delay is drawn for each visitor separately, so the two bubbles seldom open at the same
    // moment. Once open, a bubble stays until RestartMessage hides it.
    co_await Seconds(Random::Range(EarliestMessageSeconds, LatestMessageSeconds));
    m_textMessage->SetText(Translate(DrawMessageKey()));
    m_objMessage->SetActive(true);
}

std::string_view GalleryVisitor::DrawMessageKey() const
{
    if (!m_isOldman)
        return Random::Pick(MessageGirl);
    const TableStoryOldman* chapter = Story().GetCurrentOldmanTable();
    if (!chapter)
        return Random::Pick(MessageOldmanComplete);
    // Chapter 3 still draws from the painting lines, chapter 4 already from the expedition lines.
    return chapter->index < FirstExpeditionChapter ? Random::Pick(MessageOldmanArt)
                                                   : Random::Pick(MessageOldmanExpedition);
}

void UICollectionArt::Configure(const Attributes& attributes)
{
    attributes.Read("ttt", m_switches.ttt);
    attributes.ReadChoice(
        "tste", m_switches.tste,
        {{"CLOSE", CLOSE}, {"OPEN", OPEN}, {"PROGRESS", PROGRESS}, {"SUCCESS", SUCCESS}, {"COMPLETE", COMPLETE}});
    attributes.Read("add", m_switches.add);
    attributes.Read("addArt", m_switches.addArt);
    attributes.Read("indexss", m_switches.indexss);
}

// The switches act on the running game's user data, not on a copy. Catching a sheep needs a
// current chapter of the girl's story; without one, that switch is passed over.
void UICollectionArt::OnStart()
{
    if (m_switches.ttt)
        Game::Save().UserData().m_currentStoryGirlState = m_switches.tste;
    if (const TableStoryGirl* chapter = Story().GetCurrntGirlTable(); chapter && m_switches.add)
        Story().CatchSheep(chapter->sheep_index);
    if (m_switches.addArt)
        Game::Progress().AddArt(m_switches.indexss);
}

void UICollectionArt::OnCreate()
{
    Game::Contents().Collection().SetAlertCollectArt(false);
    m_collectionTap->Initialized(COLLECT_TYPE::ART);
    ListenWhileActive(Game::Notice().NoticeChangeStoryOldManState, this, &UICollectionArt::ChangeOldmanStoryState);
    ListenWhileActive(Game::Notice().NoticeChangeStoryGirlState, this, &UICollectionArt::ChangeGirlStoryState);
    // The visitors must know whose story is theirs before the two refreshes below, as m_isOldman
    // starts out false and the old man would show the girl's state.
    m_oldman->Initialize(true);
    m_girl->Initialize(false);
    ChangeOldmanStoryState();
    ChangeGirlStoryState();
}

void UICollectionArt::ChangeOldmanStoryState()
{
    // The whole wall is filled again, because a chapter's end can uncover a painting that is
    // already hanging there.
    m_oldman->RefreshMarks();
    FillCells<UICollectionArtItem>(m_transRootArt, "UI/UICollectionArtItem",
                                   Game::Tables().ItemInfo().GetTableItemArts());
}

void UICollectionArt::ChangeGirlStoryState()
{
    m_girl->RefreshMarks();
    CreateSheep();
}

void UICollectionArt::CreateSheep()
{
    if (HasEveryoneLeft()) {
        m_transRootSheep->DestroyChildren();
        // Forgotten along with their nodes, since an index left in the set would keep that sheep
        // from being created again.
        m_walkingSheep.clear();
        return;
    }
    // A sheep joins the others once its chapter is over.
    const TableStoryGirl* chapter = Story().GetCurrntGirlTable();
    for (const int sheepIndex : Game::Save().UserData().m_listCatchingStorySheep) {
        const bool isSought = chapter && chapter->sheep_index == sheepIndex;
        // This runs on every change of the girl's story, and the insertion succeeds only once per
        // sheep, so none is doubled. The sought sheep is tested first and so stays out of the set:
        // with 2 and 5 caught and 5 still sought, only 2 walks; when the next chapter seeks 7, 5
        // joins.
        if (!isSought && m_walkingSheep.insert(sheepIndex).second) {
            Node* node = Node::CreateRect("UICollectionArtSheep", m_transRootSheep);
            node->AddComponent<UICollectionArtSheep>()->SetData(static_cast<SheepType>(sheepIndex));
        }
    }
}
