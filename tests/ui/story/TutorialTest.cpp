#include "engine/render/Camera.h"
#include "game/Game.h"
#include "game/structures/SheepfoldFieldOpen.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "platform/desktop/StandIn.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/main/UIGame.h"
#include "ui/story/DialogueCharacter.h"
#include "ui/story/UIDialogue.h"

#include <set>

namespace {

/// A player who does only what the guide asks: each frame it taps the one thing that answers a touch, besides Skip.
class TutorialPlayer {
public:
    explicit TutorialPlayer(Driver& game) : m_game(game) {}

    /// Plays at least one frame. Fails when anything but one button and Skip would answer a touch.
    void Step()
    {
        std::vector<Sight::Tappable> answering;
        for (Sight::Tappable& tappable : Sight::Buttons())
            if (tappable.isEnabled && tappable.name != "m_buttonSkip")
                answering.push_back(tappable);
        ASSERT_LE(answering.size(), 1u) << "both " << answering[0].name << " and " << answering[1].name << " answer";
        if (answering.empty()) {
            m_game.Step();
            m_frames += 1;
            return;
        }
        m_taps.push_back(answering[0].name.substr(0, answering[0].name.find('#')));
        m_game.TapAt(answering[0].point);
        m_frames += 2;
    }

    /// Where Skip is, when it can be pressed.
    static std::optional<Vec2> Skip()
    {
        std::string whyNot;
        return Sight::AimAtName("m_buttonSkip", whyNot);
    }

    const std::vector<std::string>& Taps() const { return m_taps; }
    int Frames() const { return m_frames; }

private:
    Driver& m_game;
    std::vector<std::string> m_taps;
    int m_frames = 0;
};

/// What the guide lifts out of the farm and the main screen, and where it stands.
std::vector<std::pair<Node*, Vec2>> TaughtButtons()
{
    const SheepfoldFieldOpen* pen = Game::Maker().GetSheepfold(0)->GetSheepfoldOpen();
    std::vector<std::pair<Node*, Vec2>> buttons;
    for (Node* node :
         {pen->GetRectTransformButtonBuySheep(), pen->GetButtonUpgrade(),
          Game::Maker().GetFactory()->GetRectTransformButtonUpgrade(), GetUI<UIGame>()->GetADBoostPosition()})
        buttons.emplace_back(node, ScreenRectOf(*node).Center());
    return buttons;
}

constexpr double TutorialPatience = 150;

void Play(Driver& game, const std::string& lines)
{
    std::istringstream script(lines);
    std::ostringstream ignored;
    Script(game, ignored).Run(script, "script");
}

/// The guide from one saved step on, on the first farm with gold to spare. Skip is in reach.
void StartGuideAt(Driver& game, TutorialState state)
{
    game.Save().UserData().m_tutorialState = state;
    Game::Wallet().AddGold(BigInteger(1000));
    UIDialogue::PlayTutorial();
    game.Until(
        "Skip", [] { return TutorialPlayer::Skip().has_value(); }, 5);
}

/// What answers a touch.
std::string Answering()
{
    std::string names;
    for (const Sight::Tappable& tappable : Sight::Buttons())
        if (tappable.isEnabled)
            names += tappable.name + " ";
    return names;
}

} // namespace

TEST(TutorialTest, ANewPlayerFinishesByTappingWhatTheGuideShowsWithoutWaitingForGold)
{
    Driver game;
    game.SetService("network", StandInMode::fail);
    Play(game, "until UIIntroCartoon\ntap m_btnSkip\nuntil UIDialogue 10");
    TutorialPlayer player(game);
    while (!Sight::IsOpen("UITutorialReward")) {
        player.Step();
        ASSERT_LT(player.Frames() * Driver::FrameSeconds, TutorialPatience) << "the guide waits for something";
    }
    player.Step();
    game.Wait(3);

    const std::vector<std::string> touch(3, "m_buttonScreenTouch");
    std::vector<std::string> expected = touch;
    for (const char* name :
         {"m_buttonBuySheep", "m_buttonScreenTouch", "m_buttonUpgrade", "m_buttonUpgrade", "m_buttonClose",
          "m_buttonUpgrade", "m_buttonUpgrade", "m_buttonClose", "TabAdBoost", "m_buttonShow", "m_buttonClose"})
        expected.push_back(name);
    expected.insert(expected.end(), touch.begin(), touch.end());
    expected.push_back("m_buttonOk");
    EXPECT_EQ(player.Taps(), expected);
    EXPECT_EQ(game.Save().GetTutorialState(), TutorialState::Tutorial_Complete);
    EXPECT_EQ(game.Get("map.0.m_listSheepfoldData.0.m_level"), "2");
    EXPECT_EQ(game.Get("map.0.m_factoryData.m_level"), "2");
}

/// The face that a speaker shows: the state of its animator's face layer.
std::string FaceOf(const Node& character)
{
    const Animator* animator = character.GetComponentInChildren<Animator>();
    for (const char* face : {"Face1", "Face2", "Face3", "Face4"})
        if (animator->IsPlaying(face, 1))
            return face;
    return "None";
}

TEST(TutorialTest, TheGreetingAndTheGoodbyeKeepTheFacesThatTheSpeakersEnterWith)
{
    for (const TutorialState state : {TutorialState::Tutorial_1, TutorialState::Tutorial_6}) {
        SCOPED_TRACE(EnumName(state));
        Driver game({.start = Start::Farm});
        StartGuideAt(game, state);
        game.Wait(0.6);
        const Node& overlay = *GetUI<UIDialogue>()->GetNode();
        const Node& sheep = *overlay.GetComponentInChildren<DialogueCharacterSheep>()->GetNode();
        const Node& boy = *overlay.GetComponentInChildren<DialogueCharacterBoy>()->GetNode();
        const std::string sheepFace = FaceOf(sheep);
        const std::string boyFace = FaceOf(boy);
        TutorialPlayer player(game);
        // The goodbye's last line comes after its step is counted: it plays on to the overlay's end.
        const auto inStep = [&] {
            return Sight::IsOpen("UIDialogue") &&
                   (state == TutorialState::Tutorial_6 || game.Save().GetTutorialState() == state);
        };
        for (player.Step(); inStep(); player.Step()) {
            ASSERT_EQ(FaceOf(sheep), sheepFace);
            ASSERT_EQ(FaceOf(boy), boyFace);
        }
    }
}

/// The frames, from the guide's start at a step, at which what answers a touch changes, until the step is over.
std::vector<int> ChangesOfStep(TutorialState state)
{
    constexpr int AfterTheStep = 360;
    Driver game({.start = Start::Farm});
    StartGuideAt(game, state);
    TutorialPlayer player(game);
    std::vector<int> changes;
    std::string answering = Answering();
    std::optional<int> over;
    while ((!over || player.Frames() < *over) && TutorialPlayer::Skip()) {
        player.Step();
        if (const std::string now = Answering(); now != answering) {
            answering = now;
            changes.push_back(player.Frames());
        }
        if (game.Save().GetTutorialState() != state && !over)
            over = player.Frames() + AfterTheStep;
    }
    return changes;
}

class TutorialSkipTest : public testing::TestWithParam<TutorialState> {};

/// Whatever the frame, Skip gives back what the guide lifted, pays nothing, and leaves the farm working.
TEST_P(TutorialSkipTest, AtAnyFrameLeavesAWorkingFarm)
{
    const TutorialState state = GetParam();
    const std::vector<int> changes = ChangesOfStep(state);
    ASSERT_FALSE(changes.empty());
    // Every frame around a change, such as a lift, and a sample of the rest.
    std::set<int> frames;
    for (int frame = 0; frame < changes.back(); frame += 90)
        frames.insert(frame);
    for (const int change : changes)
        for (int frame = change - 2; frame <= change + 1; ++frame)
            frames.insert(std::max(frame, 0));

    for (const int frame : frames) {
        SCOPED_TRACE(fmt::format("skip at frame {} of {}", frame, EnumName(state)));
        Driver game({.start = Start::Farm});
        StartGuideAt(game, state);
        const auto taught = TaughtButtons();
        TutorialPlayer player(game);
        while (player.Frames() < frame)
            player.Step();
        const std::optional<Vec2> skip = TutorialPlayer::Skip();
        if (!skip)
            continue;
        const int gems = game.Save().GetGem();
        game.TapAt(*skip);
        game.Wait(1);
        if (game.Save().GetTutorialState() != TutorialState::Tutorial_Complete && !TutorialPlayer::Skip())
            continue; // it went away under the finger

        ASSERT_EQ(game.Save().GetTutorialState(), TutorialState::Tutorial_Complete);
        EXPECT_FALSE(Sight::IsOpen("UIDialogue"));
        EXPECT_FALSE(Sight::IsOpen("UITutorialReward"));
        EXPECT_EQ(game.Save().GetGem(), gems);
        EXPECT_EQ(game.Get("user.m_storageGem"), "0");
        for (const auto& [node, centre] : taught) {
            EXPECT_EQ(node->GetLayer(), node == taught.back().first ? Layer::Interface : Layer::Farm);
            EXPECT_LT(glm::distance(ScreenRectOf(*node).Center(), centre), 1.0f) << node->GetPath();
        }
        // An open popup closes by its own button, the back key works again, and so do the farm's buttons.
        for (const std::string popup : {"UISheepfoldUpgrade", "UIFactoryUpgrade", "UIADBoost"})
            if (Sight::IsOpen(popup))
                Play(game, fmt::format("tap {0}/m_buttonClose\ngone {0} 2", popup));
        Play(game, "back\nuntil UIGameQuit 2\nback\ngone UIGameQuit 2");
        game.TapAt(ScreenRectOf(*taught[1].first).Center());
        Play(game, "until UISheepfoldUpgrade 2\nback\ngone UISheepfoldUpgrade 2\ntap TabAdBoost\nuntil UIADBoost 2");
    }
}

INSTANTIATE_TEST_SUITE_P(EachStep, TutorialSkipTest,
                         testing::Values(TutorialState::Tutorial_1, TutorialState::Tutorial_2,
                                         TutorialState::Tutorial_3, TutorialState::Tutorial_4,
                                         TutorialState::Tutorial_5, TutorialState::Tutorial_6),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
