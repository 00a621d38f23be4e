/*
 * Fills the popup for a tamed visitor and plays its change from wild to tame. SetWildAnimalData
 * stores the data, then takes the sheep or the animal path for the skill, the name and the two
 * models, and starts the timed sounds. The camera goes to the pen that PenAboveWildArea picks, and
 * OnClickOk asks for the same pen to send the unit there before closing.
 */
#include "ui/units/UINewWildAnimal.h"

#include "game/structures/SheepfoldFieldOpen.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemRoot.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UIEffectWealth.h"
#include "ui/units/SheepUI.h"

REGISTER_COMPONENT(UINewWildAnimal);

namespace {

constexpr Color HighGradeLight = Color::FromRgb(0xFFD12F);
constexpr int HighGradeStep = 2;
constexpr double TransformSeconds = 1.7, SecondsBeforeCall = 1;

/// The last pen before the newest group; null on a farm of one group.
StructureSheepfold* PenAboveWildArea()
{
    constexpr int GroupSize = 3;
    const StructureSheepfold* last = Game::InGame().GetLastSheepfold();
    // Rounds down to the first pen of the last group and steps back one. With a last index of 7
    // this is 7 - 1 - 1 = 5; with 0, 1 or 2 it is -1, which is no pen.
    return last ? Game::InGame().GetSheepfold(last->Index() - last->Index() % GroupSize - 1) : nullptr;
}

Vec2 PlaceIn(const StructureSheepfold& pen, bool isSheep)
{
    const SheepfoldFieldOpen* overlay = pen.GetSheepfoldOpen();
    // A sheep without an open overlay falls back to the sheepdog's place, so there is a target
    // either way.
    const Node* place = isSheep && overlay ? overlay->GetWildSheepPosition() : pen.GetSheepdogPosition();
    return ConvertBetweenLayers(place->GetPosition(), Layer::Farm, Layer::Interface);
}

} // namespace

void UINewWildAnimal::OnCreate()
{
    BindButton(m_buttonOk, {this, &UINewWildAnimal::OnClickOk});
}

void UINewWildAnimal::SetWildAnimalData(const DataWildAnimal& data, unsigned unitID)
{
    PlayButtonSound();
    // The copy must be made before the calls below, because SetUnitName, both Show methods and
    // Switching read m_data.
    m_data = data;
    SetTextKey(m_textDescription, data.IsSheep() ? "WildSheep_taming14" : "WildSheep_taming13", Translate(data.m_name));
    // Other grades keep the light colours of the template.
    if (data.GetGradeStep() == HighGradeStep)
        for (Image* light : m_backlight->GetComponentsInChildren<Image>())
            light->SetColor(HighGradeLight);
    if (data.IsSheep())
        ShowWildSheep(unitID);
    else
        ShowWildAnimal(unitID);
    StartRoutine(Switching());
    if (const StructureSheepfold* pen = PenAboveWildArea())
        Game::Root().GetMoveCamera()->SetWorldPosition(pen->GetNode()->GetPosition());
}

void UINewWildAnimal::ShowWildAnimal(unsigned unitID)
{
    // Without a record the skill and name are left alone, but both models are still loaded.
    if (const auto record = Game::Save().GetSheepdogInfo(Game::Data().GetMapIndex(), unitID)) {
        m_imageSkillIcon->SetSprite(
            ResourceLoader::LoadIconSheepdogSkill(record->m_iconSkillName, ResourceLoader::SkillIconType::Active));
        SetTextKey(m_textSkillDescription, record->m_skillDescription, record->m_effect);
        SetUnitName(record->m_gradeName);
    }
    const auto kind = static_cast<SheepdogType>(m_data.m_unitIndex);
    ResourceLoader::LoadUIWildAnimalAnimation(kind, m_transformWildUnitParent);
    if (Animator* tame = ResourceLoader::LoadUIWildSheepdogAnimation(kind, m_transformTamingUnitParent))
        tame->Play("Move");
}

void UINewWildAnimal::ShowWildSheep(unsigned unitID)
{
    const int map = Game::Data().GetMapIndex();
    if (const auto record = Game::Save().GetWildSheepInfo(map, GameUnitType::Wild_Sheep, unitID)) {
        m_imageSkillIcon->SetSprite(ResourceLoader::LoadIconWildSheepSkill());
        // The multiplier is shown as a percentage: 0.25 becomes 25.
        m_textSkillDescription->SetText(Format("{0} +{1}%", Translate("SheepPen03"), record->m_woolMultiply * 100));
        SetUnitName(record->m_gradeName);
    }
    const auto kind = static_cast<SheepType>(m_data.m_unitIndex);
    if (Animator* wild = ResourceLoader::LoadUISheepAnimation(kind, m_transformWildUnitParent))
        SheepUI::PlayGrazing(*wild);
    if (Animator* tame = ResourceLoader::LoadUISheepAnimation(kind, m_transformTamingUnitParent)) {
        constexpr int HeadLayer = 1;
        // The two clips play together: Move_Cut as the main one and Cut on layer 1.
        tame->Play("Move_Cut");
        tame->PlayOnLayer(Animator::Hash("Cut"), HeadLayer);
    }
}

void UINewWildAnimal::SetUnitName(std::string_view gradeKey)
{
    // The colour comes from the grade in m_data, the word from the record's key. The result reads
    // as name(grade).
    const std::string grade = GameSystemDataUnits::GetRichTextColorForGrade(m_data.m_unitGrade, Translate(gradeKey));
    m_textUnitName->SetText(Format("{0}({1})", Translate(m_data.m_name), grade));
}

// The waits add up: the completion sound comes 1.7 seconds after the start and the unit's own call
// at 2.7.
Routine UINewWildAnimal::Switching()
{
    m_animatorSwitching->Play("Switching");
    PlaySound(SoundSFXType::Transforming);
    co_await Seconds(TransformSeconds);
    PlaySound(SoundSFXType::TransformComplete);
    co_await Seconds(SecondsBeforeCall);
    if (m_data.IsSheep())
        PlaySound(SoundSFXType::SheepCrying);
    else
        GameSystemDataUnits::PlaySkillSoundBySheepdogType(static_cast<SheepdogType>(m_data.m_unitIndex));
}

void UINewWildAnimal::OnClickOk()
{
    // With no pen to fly to, the popup just closes. The flight starts from the backlight, so its
    // position is read while the popup is still open.
    if (const StructureSheepfold* pen = PenAboveWildArea())
        UIEffectGetWildUnit::ShowEffectWildUnit(m_data.m_wildAnimalType, m_data.m_unitIndex, m_backlight->GetPosition(),
                                                PlaceIn(*pen, m_data.IsSheep()), {}, true);
    CloseSelf();
}
