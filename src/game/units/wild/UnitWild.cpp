/*
 * Dresses a wild visitor from its data and switches between its two bubbles, the message box and
 * the emoticon, by hiding one before showing the other.
 */
#include "game/units/wild/UnitWild.h"

#include "shell/resources/ResourceLoader.h"
#include "shell/screens/Bindings.h"

#include <array>

namespace {

constexpr float AutoTalkSeconds = 6;
constexpr std::array GradeColors{Color::FromRgb(0x00ABB3), Color::FromRgb(0x8A63CE), Color::FromRgb(0xD98010)};

} // namespace

void UnitWild::Initialize(const Setup& setup)
{
    // The data comes first, because the unit type, the figure and the gauge colour are read from
    // it.
    m_data = setup.data;
    m_unitType = m_data.IsSheep() ? GameUnitType::Wild_Sheep : GameUnitType::Wild_Animal;
    const int kind = m_data.m_unitIndex;
    InitializeVisitor(m_data.IsSheep()
                          ? ResourceLoader::LoadGameSheepAnimation(static_cast<SheepType>(kind), m_root)
                          : ResourceLoader::LoadGameWildAnimalAnimation(static_cast<SheepdogType>(kind), m_root));
    m_imageGauge->SetColor(GradeColors.at(m_data.GetGradeStep()));
}

void UnitWild::SetMessageBox(MessageBoxType type, std::string_view key, int argument)
{
    m_emoticon->SetActive(false);
    // An earlier Auto_Talk may still be waiting to hide the box; left running, it would close this
    // new message early.
    m_routineTouchMessage.Stop();
    m_messageBox->SetTailShown(type == MessageBoxType::Talk);
    SetTextKey(m_messageBox->GetLabel(), key, argument);
    m_messageBox->Show();
    if (type == MessageBoxType::Auto_Talk)
        m_routineTouchMessage = After(AutoTalkSeconds, {this, [this] { m_messageBox->Hide(); }});
}

void UnitWild::ShowEmoticon()
{
    m_messageBox->Hide();
    m_emoticon->SetActive(true);
}
