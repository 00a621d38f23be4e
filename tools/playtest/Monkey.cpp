/*
 * Plays at random to see whether the game survives it. The command lets a Monkey act the given
 * number of times, brings it back to the main screen, looks for negative balances, then restarts
 * and checks that the play time was kept. Sight tells the monkey what it can touch and the Driver
 * carries the actions out. Trouble is thrown as a PlaytestFailure, with the number and name of the
 * action if it happened during play.
 */
#include "data/save/DataGroupSave.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"

#include <random>

namespace {

constexpr double Hour = 3600;

/// A player with no plan. It has a source of chance of its own, so that it does not disturb the game's.
class Monkey {
public:
    // The frame count makes a second monkey in the same run roll differently, while the same seed
    // at the same frame repeats its rolls.
    explicit Monkey(Driver& driver) : m_driver(driver), m_chance(driver.Options().seed + Time::FrameCount()) {}

    void Play(int actions)
    {
        for (int action = 1; action <= actions; ++action) {
            // Linger is inside the try as well, so a failure that shows only while the game runs
            // on is still put down to the action before it.
            try {
                Act();
                Linger(Between(0, 0.4));
            } catch (const PlaytestFailure& failure) {
                throw PlaytestFailure("action {} ({}): {}", action, m_lastAction, failure.what());
            }
        }
    }

    /// Backs out of what is open, and taps its way through what ignores the back key.
    void ReturnToMainScreen()
    {
        constexpr int Attempts = 400;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            if (IsOnMainScreen())
                return;
            // Three tries in a row go back and the fourth taps, for a popup that only a button
            // closes.
            if (attempt % 4 == 3)
                TapAButton();
            else
                m_driver.Back();
            Linger(0.5);
        }
        throw PlaytestFailure("the main screen cannot be reached; open: {}", Sight::DescribeScreens());
    }

private:
    static bool IsOnMainScreen()
    {
        // One open screen still counts as the main one. A time scale of zero means that the game
        // stands paused.
        return Sight::IsSettledIn(SceneType::Scene_Game) && Managers::UI()->GetCountShowUI() <= 1 && Time::Scale() > 0;
    }

    void Act()
    {
        // The bounds add up, so the weights are their gaps: 72 in 100 for a button, 4 for a tap
        // anywhere, 8 each for a drag and back, 5 for a wait, 2 for time away and 1 for the clock.
        const double roll = Between(0, 100);
        if (roll < 72) {
            TapAButton();
        } else if (roll < 76) {
            m_lastAction = "tap anywhere";
            m_driver.TapAt(AnyPoint());
        } else if (roll < 84) {
            m_lastAction = "drag";
            // Drawn in a statement of its own, because C++ leaves the order of arguments open and
            // a seed must give the same drag with different compilers.
            const Vec2 from = AnyPoint();
            m_driver.Drag(from, AnyPoint());
        } else if (roll < 92) {
            m_lastAction = "back";
            m_driver.Back();
        } else if (roll < 97) {
            m_lastAction = "wait";
            Linger(Between(1, 10));
        } else if (roll < 99) {
            m_lastAction = "away";
            // The cube favours short absences: a draw of 0.5 gives 0.125 of 30 hours, or 3.75
            // hours, yet the full 30 stay possible.
            m_driver.Away(std::pow(Between(0, 1), 3) * 30 * Hour);
        } else {
            m_lastAction = "clock";
            m_driver.MoveDeviceClock(Between(-30, 30) * Hour);
        }
    }

    void TapAButton()
    {
        std::vector<Sight::Tappable> buttons = Sight::Buttons();
        std::erase_if(buttons, [](const Sight::Tappable& button) { return !button.isEnabled; });
        if (buttons.empty())
            return;
        const Sight::Tappable& button = buttons[m_chance() % buttons.size()];
        m_lastAction = "tap " + button.node->GetPath();
        m_driver.TapAt(button.point);
    }

    /// Starts the game again when the last action quit it.
    void Linger(double seconds)
    {
        // TryUntil ends early if the game quits; otherwise the time simply runs out and play goes
        // on.
        if (m_driver.TryUntil([this] { return m_driver.HasQuit(); }, seconds))
            m_driver.Restart();
    }

    double Between(double least, double most) { return least + (most - least) * m_chance() / std::mt19937::max(); }

    Vec2 AnyPoint()
    {
        const Vec2 size = Engine::Get().GetDisplay().CanvasSize();
        return {Between(0, size.x), Between(0, size.y)};
    }

    Driver& m_driver;
    std::mt19937 m_chance;
    std::string m_lastAction;
};

void CheckBalances(Driver& driver)
{
    std::vector<std::string> paths{"user.m_gem", "user.m_storageGem", "user.m_gemPieces", "user.m_productionPoint"};
    for (const auto& farm : driver.Save().GetMapData()) {
        for (const char* field : {"m_gold", "m_storageGold", "m_researchPoint"})
            paths.push_back(fmt::format("map.{}.{}", farm->m_index, field));
    }
    for (const std::string& path : paths) {
        // The balance is read as text, so a leading minus is enough to tell, whatever number type
        // the field has.
        if (const std::string balance = driver.Get(path); balance.starts_with('-'))
            throw PlaytestFailure("{} is {}", path, balance);
    }
}

} // namespace

PLAYTEST_COMMAND(monkey)
{
    Monkey monkey(driver);
    monkey.Play(static_cast<int>(words.Number()));
    monkey.ReturnToMainScreen();
    CheckBalances(driver);

    // Copied before the restart, to compare with what the save holds afterwards. Time played since
    // then may only add to it.
    const float playTime = driver.Save().UserData().m_playTime;
    driver.Restart();
    driver.Until(EnumName(SceneType::Scene_Game));
    if (driver.Save().UserData().m_playTime < playTime)
        throw PlaytestFailure("the save did not come back after a restart");
}
