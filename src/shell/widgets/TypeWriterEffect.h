#pragma once

#include "core/BaseBehaviour.h"
#include "engine/base/Math.h"

#include <string>

class AudioSource;
class Text;

/// Types a message into the label on its node, in game time; a tap anywhere shows the rest at once.
/// The label needs a size, which is the least it will have. It grows with the message, and so does its parent, the box.
class TypeWriterEffect : public BaseBehaviour {
public:
    /// Drops the message under way. `onEnd` runs `endDelay` seconds after the last character, or at once after a tap.
    void ShowMessage(std::string message, float endDelay, Callback<> onEnd);
    /// Empties the label without calling back.
    void StopMessage();
    bool IsTyping() const { return m_typingRoutine.IsRunning(); }
    void OnChangeSFXMute();

    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override { OnChangeSFXMute(); }
    void OnUpdate() override;
    void Initialize();
    void FitBox(const std::string& message);
    Routine Type(std::string message, float endDelay, Callback<> onEnd);
    Routine TypeCharacters(std::string message);

    Ref<Text> m_textMessage;
    Ref<AudioSource> TyppingFX;
    RoutineHandle m_typingRoutine;
    Vec2 m_basicBoxSize{0};
    float m_delayBetweenChars = 0.08f;
    float m_delayAfterPunctuation = 0.15f;
    bool m_isSkip = false;
};
