/*
 * Plays story scenes on a farm in midgame and checks who is drawn how, which faces show, and how
 * the save moves from chapter to chapter. A test sets the story's state and chapter index in the
 * save, starts the scene with UIDialogue::PlayStory or a success popup, taps through the lines and
 * then reads the save back. Tests that need special chapters write the story tables and restart
 * first, and set the state only after that.
 */
#include "data/ManagerData.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataWallet.h"
#include "shell/screens/ManagerUI.h"
#include "support/DownloadedTables.h"
#include "support/GameFixture.h"
#include "ui/story/DialogueCharacter.h"
#include "ui/story/UIDialogue.h"
#include "ui/story/UIStoryReward.h"
#include "ui/story/UIStorySuccess.h"

namespace {

class StoryTest : public GameFixture<Start::Midgame> {
protected:
    static DataSaveUserInfo& User() { return Managers::Data()->SaveDataInfo().UserData(); }

    /// Dismisses every line until the scene is over.
    void TapThroughTheScene()
    {
        Until("UIDialogue", 2);
        // The touch button can be present but disabled, so a tap is sent only while it is enabled.
        const auto armed = [] {
            for (const Sight::Tappable& tappable : Sight::Buttons())
                if (tappable.name == "m_buttonScreenTouch" && tappable.isEnabled)
                    return true;
            return false;
        };
        while (Sight::IsOpen("UIDialogue")) {
            if (armed())
                Play("tap m_buttonScreenTouch");
            // Runs a frame on each pass, tapped or not, since the button is armed and the overlay
            // closes only as the game moves on. The loop has no time limit of its own and ends
            // when the overlay does.
            Step();
        }
    }

    /// A story's tables with these chapters.
    void RestartWithChapters(const DownloadedTables& tables, const std::string& oldman, const std::string& girl)
    {
        tables.Write("Game/Contents/table_story_oldman", oldman);
        tables.Write("Game/Contents/table_story_girl", girl);
        Play("restart\nuntil UIGame\nwait 3");
    }
};

/// The face that a speaker shows: the state of its animator's face layer.
std::string FaceOf(const BaseDialogueCharacter& character)
{
    const Animator* animator = character.GetNode()->GetComponentInChildren<Animator>();
    for (const char* face : {"Face1", "Face2", "Face3", "Face4"})
        if (animator->IsPlaying(face, 1))
            return face;
    return "None";
}

// The sign tells whether a node is drawn mirrored: a flip along one axis makes the determinant
// negative, and a second flip further down makes it positive again. A scale of -1 inside another
// -1 gives 1.
float Handedness(const Node& node)
{
    return node.LocalToWorld().Determinant();
}

} // namespace

TEST_F(StoryTest, TheSpeakerOnTheRightIsMirroredButItsWordsReadAsOnTheLeft)
{
    User().m_currentStoryOldmanState = STORY_STATE::OPEN;
    UIDialogue::PlayStory(true);
    Play("until \"empty wall?\" 10\nwait 1.1\ntap 360 640\nuntil \"my boy.\" 10");
    auto* overlay = GetUI<UIDialogue>();
    const BaseDialogueCharacter* left = overlay->GetNode()->GetComponentInChildren<DialogueCharacterBoy>();
    const BaseDialogueCharacter* right = overlay->GetNode()->GetComponentInChildren<DialogueCharacterOldMan>();
    for (const BaseDialogueCharacter* character : {left, right}) {
        Node& node = *character->GetNode();
        // The figure and bubble on the right must have a negative determinant, which side turns
        // positive: -0.5 * -1 = 0.5. The words are tested without side, because they have to be
        // flipped back to stay readable.
        const float side = character == right ? -1 : 1;
        SCOPED_TRACE(node.GetName());
        const Node* figure = node.Find("m_transformCharacterBase/Figure");
        Node* bubble = node.Find("m_transformCharacterBase/m_bubble");
        const Node* words = bubble ? bubble->Find("m_textMessage") : nullptr;
        ASSERT_TRUE(figure && words);
        EXPECT_GT(Handedness(*figure) * side, 0);
        EXPECT_GT(Handedness(*bubble) * side, 0);
        EXPECT_GT(Handedness(*words), 0);
        // Flipping the words back must also leave them in place, as a flip about the wrong point
        // would move them out of the bubble.
        EXPECT_TRUE(ScreenRectOf(*bubble).Contains(ScreenRectOf(*words).Center()));
    }
    EXPECT_TRUE(Sight::Shows("This was the finest gallery on the isles, my boy."));
}

TEST_F(StoryTest, OnlyTheBoyChangesFaceWhenHeWarmsToTheOffer)
{
    for (const bool isOldman : {true, false}) {
        SCOPED_TRACE(isOldman ? "old man" : "girl");
        (isOldman ? User().m_currentStoryOldmanState : User().m_currentStoryGirlState) = STORY_STATE::OPEN;
        UIDialogue::PlayStory(isOldman);
        Until("UIDialogue", 2);
        Wait(0.8);
        const Node& overlay = *GetUI<UIDialogue>()->GetNode();
        const BaseDialogueCharacter& boy = *overlay.GetComponentInChildren<DialogueCharacterBoy>();
        const BaseDialogueCharacter& teller =
            isOldman
                ? static_cast<const BaseDialogueCharacter&>(*overlay.GetComponentInChildren<DialogueCharacterOldMan>())
                : *overlay.GetComponentInChildren<DialogueCharacterGirl>();
        // Starts with the face he enters with and grows only when it changes, so Face3, Face3,
        // Face4 is kept as Face3, Face4. A face that flickered back would add an entry and fail
        // the comparison.
        std::vector<std::string> boyFaces{FaceOf(boy)};
        const std::string tellerFace = FaceOf(teller);
        while (Sight::IsOpen("UIStorySuggest") == false && Sight::IsOpen("UIDialogue")) {
            for (const Sight::Tappable& tappable : Sight::Buttons())
                if (tappable.name == "m_buttonScreenTouch" && tappable.isEnabled)
                    TapAt(tappable.point);
            Step();
            // The frame just run may have closed the overlay that boy and teller belong to, so
            // they must not be read after it.
            if (!Sight::IsOpen("UIDialogue"))
                break;
            ASSERT_EQ(FaceOf(teller), tellerFace);
            if (FaceOf(boy) != boyFaces.back())
                boyFaces.push_back(FaceOf(boy));
        }
        EXPECT_EQ(boyFaces, (std::vector<std::string>{"Face3", "Face4"}));
        // Leaves the suggestion by the back key, so that the girl's story starts without the old
        // man's popup above it.
        Play("until UIStorySuggest 2\nback\nwait 1");
    }
}

TEST_F(StoryTest, WithNoSceneForTheStoryTheOverlayClosesAndTheBackKeyWorks)
{
    // Pairs of state and chapter for which there is no scene to play, including chapters before
    // the first (-1) and high ones such as 6.
    const struct {
        bool isOldman;
        STORY_STATE state;
        int chapter;
    } cases[] = {
        {true, STORY_STATE::CLOSE, 0},  {true, STORY_STATE::PROGRESS, 6},  {true, STORY_STATE::SUCCESS, -1},
        {false, STORY_STATE::CLOSE, 0}, {false, STORY_STATE::COMPLETE, 4}, {false, STORY_STATE::SUCCESS, 4},
    };
    for (const auto& [isOldman, state, chapter] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", isOldman ? "old man" : "girl", EnumName(state), chapter));
        (isOldman ? User().m_currentStoryOldmanState : User().m_currentStoryGirlState) = state;
        (isOldman ? User().m_currentStoryOldmanIndex : User().m_currentStoryGirlIndex) = chapter;
        UIDialogue::PlayStory(isOldman);
        Wait(0.1);
        EXPECT_FALSE(Sight::IsOpen("UIDialogue"));
        // An overlay that closed without handing the back key back would leave the player unable
        // to use it.
        EXPECT_TRUE(Managers::UI()->IsUseCancelKey());
    }
}

TEST_F(StoryTest, AGirlsChapterWithoutAFirstRewardPaysTheSecondAndGoesOn)
{
    const DownloadedTables tables;
    // The girl's chapter 0 has 0 for its first reward and names only the second; chapter 1 has -1
    // for both. Chapter 2 is there so that chapter 1 has a next one to go on to.
    RestartWithChapters(tables, R"([{"index":0,"target":0,"reward01":1,"reward02":2,"reward03":3}])",
                        R"([{"index":0,"sheep_index":1100,"taming_count":6,"map_index":1,"open_sheepfold_index":6,
                             "reward01":0,"reward02":20},
                            {"index":1,"sheep_index":1101,"taming_count":8,"map_index":2,"open_sheepfold_index":9,
                             "reward01":-1,"reward02":-1},
                            {"index":2,"sheep_index":1102,"taming_count":8,"map_index":3,"open_sheepfold_index":9,
                             "reward01":19,"reward02":20}])");
    User().m_currentStoryGirlState = STORY_STATE::SUCCESS;
    const int points = Game::Wallet().GetProductionPoint();
    UIDialogue::PlayStory(false);
    TapThroughTheScene();

    // Checked before the reward popup is confirmed: neither the payment nor the move to the next
    // chapter may wait for that tap.
    EXPECT_EQ(User().m_currentStoryGirlIndex, 1);
    EXPECT_EQ(User().m_currentStoryGirlState, STORY_STATE::PROGRESS);
    EXPECT_EQ(Game::Wallet().GetProductionPoint(), points + 100);
    Play("until UIStoryRewardGirl 2\nsee \"x100\"\ntap m_btnConfirm\nuntil \"Try the desert oasis!\" 10");
    TapThroughTheScene();
    Play("until UIStoryGetQuest 2\ntap m_btnConfirm");

    // Nothing to pay and nothing to show: the next chapter begins all the same.
    User().m_currentStoryGirlState = STORY_STATE::SUCCESS;
    UIDialogue::PlayStory(false);
    TapThroughTheScene();
    Wait(1);
    EXPECT_EQ(User().m_currentStoryGirlIndex, 2);
    EXPECT_EQ(User().m_currentStoryGirlState, STORY_STATE::PROGRESS);
    EXPECT_FALSE(Sight::IsOpen("UIStoryRewardGirl"));
}

TEST_F(StoryTest, RewardRowsAndSheepThatDoNotExistAreLeftOut)
{
    const DownloadedTables tables;
    // Reward 98 and sheep 1099 are the entries that do not exist. The old man has a second chapter
    // to move on to, while the girl has only one.
    RestartWithChapters(tables, R"([{"index":0,"target":0,"reward01":1,"reward02":98,"reward03":3},
                                    {"index":1,"target":1,"reward01":4,"reward02":5,"reward03":6}])",
                        R"([{"index":0,"sheep_index":1099,"taming_count":6,"map_index":1,"open_sheepfold_index":6,
                             "reward01":19,"reward02":20}])");
    Allow("Can't found");
    User().m_currentStoryOldmanState = STORY_STATE::SUCCESS;
    UIDialogue::PlayStory(true);
    TapThroughTheScene();
    Until("UIStoryRewardSkin", 2);
    Wait(1);
    // Three rewards are listed and 98 is dropped, which leaves items for 1 and 3.
    EXPECT_EQ(GetUI<UIStoryRewardSkin>()->GetNode()->GetComponentsInChildren<UIStoryRewardSkinItem>().size(), 2u);
    EXPECT_EQ(User().m_currentStoryOldmanIndex, 1);
    Play("tap m_btnConfirm\nuntil \"voted no.\" 10");
    TapThroughTheScene();
    Play("until UIStoryGetQuest 2\ntap m_btnConfirm\ngone UIStoryGetQuest 1");

    User().m_currentStoryGirlState = STORY_STATE::SUCCESS;
    // The girl's scene is reached through the success popup here, whose confirm button starts it,
    // and not by calling PlayStory.
    OpenUI<UIStorySuccess>()->SetData(false);
    Play("wait 1\ntap m_btnConfirm\nuntil \"whoever won.\" 10");
    TapThroughTheScene();
    // With no chapter after index 0 the story ends in COMPLETE, where a further chapter would have
    // put it in PROGRESS.
    EXPECT_EQ(User().m_currentStoryGirlState, STORY_STATE::COMPLETE);
}
