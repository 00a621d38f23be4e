/*
 * Fits the label and its box to a message, then reveals the text character by character with a
 * typing sound. ShowMessage clears the previous message, measures the new one in FitBox and starts
 * Type, which leaves the typing to TypeCharacters and calls back at the end. OnUpdate only raises
 * m_isSkip on a tap, and the typing loop sees it before its next character.
 */
#include "shell/widgets/TypeWriterEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Attributes.h"
#include "engine/text/Text.h"
#include "shell/Managers.h"
#include "shell/sound/ManagerSound.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(TypeWriterEffect);

namespace {

constexpr float LargestFontSize = 30;
constexpr float SmallestFontSize = 25;
constexpr float HeightStep = 15;
constexpr float BoxMargins = 50;

} // namespace

void TypeWriterEffect::Configure(const Attributes& attributes)
{
    attributes.Read("delayBetweenChars", m_delayBetweenChars);
    attributes.Read("delayAfterPunctuation", m_delayAfterPunctuation);
}

void TypeWriterEffect::Initialize()
{
    // Both OnCreate and StopMessage come here, so a message may be shown before OnCreate has run.
    // The basic size has to be taken just once, before FitBox changes the node's size.
    if (m_textMessage)
        return;
    m_textMessage = GetNode()->GetComponent<Text>();
    m_basicBoxSize = GetNode()->GetSize();
    TyppingFX = GetNode()->AddComponent<AudioSource>();
    TyppingFX->SetClip(Managers::Sound()->GetAudioClip(SoundSFXType::Typing));
}

void TypeWriterEffect::OnChangeSFXMute()
{
    if (TyppingFX)
        TyppingFX->SetMute(Managers::Sound()->GetMuteSFX());
}

void TypeWriterEffect::ShowMessage(std::string message, float endDelay, Callback<> onEnd)
{
    StopMessage();
    m_isSkip = false;
    FitBox(message);
    ReplaceRoutine(m_typingRoutine, Type(std::move(message), endDelay, std::move(onEnd)));
}

void TypeWriterEffect::StopMessage()
{
    Initialize();
    m_typingRoutine.Stop();
    TyppingFX->Stop();
    m_textMessage->SetText("");
}

void TypeWriterEffect::OnUpdate()
{
    if (IsTyping() && Input::Get().WasPointerReleased())
        m_isSkip = true;
}

void TypeWriterEffect::FitBox(const std::string& message)
{
    Text& text = *m_textMessage;
    // The largest whole size from `largest` down to `smallest` at which the text fits the box; `smallest` when none.
    const auto bestFit = [&text](float smallest, float largest, Vec2 box) {
        float fontSize = largest;
        for (; fontSize > smallest; --fontSize) {
            text.SetFontSize(fontSize);
            if (text.PreferredHeight(box.x) <= box.y)
                break;
        }
        return fontSize;
    };

    // Starts from the basic size and not from the current one, so a short message after a long one
    // gets a small box again.
    Vec2 size = m_basicBoxSize;
    text.SetText(message);
    // A longer text makes the box taller step by step while the font shrinks by one a step, down to the smallest.
    float largest = std::clamp(bestFit(SmallestFontSize, LargestFontSize, size), SmallestFontSize, LargestFontSize);
    // A text that fits at 30 skips the loop and keeps the basic box. One that first fits at 28
    // gets a box 15 taller and stays at 28, as the loop ends once a pass leaves the size
    // unchanged.
    for (float ceiling = LargestFontSize; largest < ceiling;) {
        ceiling = largest;
        size.y += HeightStep;
        largest = std::clamp(bestFit(largest - 1, largest, size), SmallestFontSize, LargestFontSize);
    }
    // At the smallest size the box goes on growing, so that no line is cut.
    text.SetFontSize(largest);
    while (text.PreferredHeight(size.x) > size.y)
        size.y += HeightStep;
    // The message was in the label only to be measured. Left there, it would show in full until
    // the typing starts a frame later.
    text.SetText("");
    GetNode()->GetParent()->SetSize(size + BoxMargins);
    GetNode()->SetSize(size);
}

Routine TypeWriterEffect::Type(std::string message, float endDelay, Callback<> onEnd)
{
    // The tap that brought this message up must not also skip it.
    co_await NextFrame();
    m_isSkip = false;

    co_await TypeCharacters(message);
    // Compares the text and not m_isSkip: a tap after the last character has nothing left to skip,
    // and the end delay still runs in full. An empty message also takes this way.
    if (m_textMessage->GetText() == message) {
        co_await Seconds(endDelay);
    } else {
        m_textMessage->SetText(message);
        TyppingFX->Stop();
    }
    // Makes IsTyping() false before the callback runs.
    m_typingRoutine.Stop();
    onEnd();
}

Routine TypeWriterEffect::TypeCharacters(std::string message)
{
    const size_t length = Utf8::Length(message);
    bool lastCharPunctuation = false;
    for (size_t count = 1; count <= length && !m_isSkip; ++count) {
        // Counts characters and not bytes, so a letter of several bytes is never shown in part.
        const std::string_view typed = Utf8::Prefix(message, count);
        const bool isPunctuation = typed.ends_with(',') || typed.ends_with('.');
        const bool followsPunctuation = std::exchange(lastCharPunctuation, isPunctuation);

        TyppingFX->Stop();
        if (!isPunctuation)
            TyppingFX->Play();
        m_textMessage->SetText(std::string(typed));
        // With the default delays, "Hi, you" waits 0.08 s after the comma and 0.15 s after the
        // space that follows it. The last character has no wait here, since Type adds the end
        // delay.
        if (count < length)
            co_await Seconds(followsPunctuation ? m_delayAfterPunctuation : m_delayBetweenChars);
    }
}
