#pragma once

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

#include <string>
#include <string_view>

/// What a stand-in shows in place of another application's window. It lies above the whole game, outlasts scene
/// changes and takes the back key.
class StandInCard : public Component {
public:
    /// Null when the template cannot be built.
    template <class Card>
    static Card* Open(std::string_view path)
    {
        return Templates::Instantiate<Card>(path, &Engine::Get().Root());
    }

protected:
    void OnCreate() override;
    /// For the close button and the back key.
    virtual void Dismiss() = 0;
    /// Takes the card off the screen. False when it has gone already.
    bool Remove();

private:
    Wired<Button> m_btnClose{this, "m_btnClose"};
};

/// A sheet that shows a detail, such as a price, and asks for a yes or a no.
class StandInSheet : public StandInCard {
public:
    void Ask(std::string detail, Callback<bool> answer);

private:
    void OnCreate() override;
    void Dismiss() override { Decide(false); }
    void Decide(bool isAccepted);

    Wired<Text> m_textDetail{this, "m_textDetail"};
    Wired<Button> m_btnAccept{this, "m_btnAccept"};
    Callback<bool> m_answer;
};

/// The full-screen ad: a countdown, and a close button that works at any time.
class StandInAd : public StandInCard {
public:
    static constexpr float CountdownSeconds = 5;

    Signal<> OnWatched;
    Signal<> OnClicked;
    Signal<> OnClosed;

    /// Only a rewarded ad speaks of a reward.
    void SetRewarded(bool isRewarded);

private:
    void OnCreate() override;
    void Dismiss() override;
    Routine CountDown();
    void ShowWatched(bool isWatched);

    Wired<Text> m_textCountdown{this, "m_textCountdown"};
    Wired<Image> m_imageProgress{this, "m_imageProgress"};
    Wired<Button> m_btnPicture{this, "m_btnPicture"};
    Wired<Button> m_btnDone{this, "m_btnDone"};
    WiredList<Node> m_whileWatching{this, "m_whileWatching"};
    WiredList<Node> m_whenWatched{this, "m_whenWatched"};
    Wired<Node> m_rewardHints{this, "m_rewardHints"};
};
