/*
 * Ties buttons to their sound and action, and labels to the current language. A label that gets a
 * key, from code or from the template attribute, carries one TranslatedText, which keeps the key
 * and arguments and writes the text again when the language changes.
 */
#include "shell/screens/Bindings.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Attributes.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/Managers.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"

namespace {

/// Remembers where its label's text came from, so that it can say the same in another language.
class TranslatedText : public Component {
public:
    void Show(std::string_view key, std::vector<FormatArg> arguments)
    {
        m_key = key;
        m_arguments = std::move(arguments);
        Write();
    }

private:
    void OnAttach() override
    {
        if (ManagerTranslate* translate = Managers::Translate())
            translate->AddEventChangeLanguage({this, &TranslatedText::OnChangeLanguage});
    }

    void OnChangeLanguage()
    {
        // A label whose text was set by other code since the last Write no longer matches and is
        // left alone.
        if (Label().GetText() == m_written)
            Write();
    }

    void Write()
    {
        // Before the texts are loaded the label keeps the text it has; choosing the language then replaces it.
        const ManagerTranslate* translate = Managers::Translate();
        if (!translate || !translate->HasLanguage()) {
            // Recorded as written, so that OnChangeLanguage finds a match later and puts the
            // translation in.
            m_written = Label().GetText();
            return;
        }
        m_written = translate->GetTranslateText(m_key);
        if (!m_arguments.empty())
            m_written = FormatSpan(m_written, m_arguments);
        Label().SetText(m_written);
    }

    Text& Label() const { return *GetNode()->GetComponent<Text>(); }

    std::string m_key;
    std::vector<FormatArg> m_arguments;
    std::string m_written;
};

void ReadKeyAttribute(Node& node, const std::string& key, const Attributes& attributes)
{
    Text* label = node.GetComponent<Text>();
    if (!label)
        attributes.Error("key", "only a Text can take a translation key");
    else if (!key.empty())
        SetTextKey(label, key);
}

// The constant exists for its initializer, which registers the handler during static
// initialization.
[[maybe_unused]] const bool isKeyAttributeKnown = Templates::AddAttributeHandler("key", ReadKeyAttribute);

} // namespace

void PlayButtonSound()
{
    PlaySound(SoundSFXType::Button);
}

void BindButton(Button* button, Callback<> onClick)
{
    if (!button)
        return;
    button->OnClick.Add([onClick = std::move(onClick)] {
        // A button bound to an empty callback stays silent too.
        if (!onClick)
            return;
        PlayButtonSound();
        onClick();
    });
}

void SetTextKeyWith(Text* label, std::string_view key, std::vector<FormatArg> arguments)
{
    if (!label)
        return;
    // An existing component is used again, so a label given several keys in turn still listens
    // once and shows the latest.
    auto* translated = label->GetNode()->GetComponent<TranslatedText>();
    if (!translated)
        translated = label->GetNode()->AddComponent<TranslatedText>();
    translated->Show(key, std::move(arguments));
}

void FollowLanguage(Callback<> refresh)
{
    // Passed on without a move, because the call below still needs it. That call runs even when
    // there is no translation manager.
    if (ManagerTranslate* translate = Managers::Translate())
        translate->AddEventChangeLanguage(refresh);
    refresh();
}
