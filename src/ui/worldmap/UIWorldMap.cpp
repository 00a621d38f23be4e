/*
 * Runs the world map and the popup that leads to it from a completed farm. Whenever the map is
 * enabled, it fills the items of the current world, scrolls to the current farm and decides
 * whether the reset button should alert. While it is active, notices about gold, farm states and
 * sheepfolds refresh only the parts they concern. A click on a farm is settled by its state: a
 * closed one does nothing, one ready to open is opened, the current one closes the map, and
 * another loads the game scene.
 */
#include "ui/worldmap/UIWorldMap.h"

#include "game/GameManager.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/contents/ContentWorldMap.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/worldmap/FarmReset.h"
#include "ui/worldmap/UIOpenMap.h"
#include "ui/worldmap/UIResetList.h"

#include <algorithm>

REGISTER_COMPONENT(UIWorldMap);
REGISTER_COMPONENT(UICompleteMap);

void UIWorldMap::OnCreate()
{
    BindButton(m_btnClose, {this, &UIWorldMap::CloseSelf});
    BindButton(m_btnReset, [] { OpenUI<UIResetList>(); });

    GameSystemNotice& notice = Game::Notice();
    ListenWhileActive(notice.NoticeChangeGold, this, &UIWorldMap::CheckNoticeReset);
    ListenWhileActive(notice.NoticeChangeMapState, this,
                      [this](std::shared_ptr<DataSaveMap> farm) { CallbackChangeMapState(*farm); });
    // Sheepfold events other than an opening are ignored; an opening refreshes the item of the
    // farm being played.
    ListenWhileActive(notice.NoticeChangeSheepfold, this, [this](int, StructureSheepfold*, EventSheepfoldState state) {
        if (state == EventSheepfoldState::Open)
            RefreshFarm(Game::Data().GetMapIndex());
    });
}

void UIWorldMap::OnEnable()
{
    SetData();
    // Has to run before CheckNoticeReset, which reads the flag stored here.
    CheckEnableReset();
    CheckNoticeReset();
}

void UIWorldMap::Escape()
{
    PlayButtonSound();
    CloseSelf();
}

void UIWorldMap::SetData()
{
    m_btnReset->SetActive(Game::Save().GetOpenContentState(OpenContentType::Reset) ||
                          Game::Contents().WorldMap().GetAnyResetMap());

    const TableMapCost* current = Game::Farm().GetCurrentMapTable();
    const TableWorld* world = current ? Game::Farm().GetTableWorld(current->worldIndex) : nullptr;
    if (!world)
        return;
    SetTextKey(m_textTitle, world->name);
    // Farms and items are paired by position, and an empty slot still uses up its position.
    for (int position = 0; const int mapIndex : world->GetFarms())
        if (UIWorldMapFarm* farm = m_arrayFarms[position++])
            farm->SetData(mapIndex, {this, &UIWorldMap::CallbackClickFarm});
    // Comes after the loop because the lookup asks the items which farm they show.
    if (const UIWorldMapFarm* farm = GetFarmItemByMapIndex(current->index))
        MoveToStage(*farm);
}

UIWorldMapFarm* UIWorldMap::GetFarmItemByMapIndex(int mapIndex) const
{
    const auto farm = std::ranges::find_if(m_arrayFarms, [=](const auto& each) { return each->Shows(mapIndex); });
    return farm == m_arrayFarms.end() ? nullptr : farm->Get();
}

void UIWorldMap::MoveToStage(const UIWorldMapFarm& farm)
{
    constexpr Vec2 BelowFarm{0, 30};
    m_scrollview->ScrollTo(*farm.GetNode(), 0.5f);
    // Adds to the offset that ScrollTo leaves, so it has to come second.
    m_scrollview->SetOffset(m_scrollview->GetOffset() + BelowFarm);
}

void UIWorldMap::CallbackClickFarm(const DataSaveMap& saveMap)
{
    if (saveMap.m_state == MAP_STATE::CLOSE)
        return;
    if (saveMap.m_state == MAP_STATE::OPEN_ENABLE) {
        // Opening a farm does not move the player there; that takes another click once its state
        // has changed.
        Game::Farm().SetOpenMap(saveMap.m_index);
        if (const TableMapCost* row = Game::Farm().GetMapTable(saveMap.m_index))
            OpenUI<UIOpenMap>()->SetData(*row);
    } else if (saveMap.m_index == Game::Data().GetMapIndex()) {
        // The player is already on this farm, so no scene needs to load.
        CloseSelf();
    } else {
        MoveToFarm(saveMap.m_index);
    }
}

void UIWorldMap::MoveToFarm(int mapIndex)
{
    RemoveAllOnClose();
    Game::Contents().OfflineReward().SetOfflineTime();
    // The new farm goes into the save before the release and the scene load, so that the scene can
    // come up on it.
    Game::Save().SetMapMoveChangeData(mapIndex);
    Game::Manager().Release();
    Managers::Scene()->LoadScene(SceneType::Scene_Game, /*isUseFadeEffect=*/false, /*showsTipLoading=*/true);
}

void UIWorldMap::CallbackChangeMapState(const DataSaveMap& saveMap)
{
    RefreshFarm(saveMap.m_index);
    // When farm 3 becomes OPEN, the item of farm 4 clears its clouds. If farm 4 is not in this
    // world, the lookup gives null and only farm 3 is refreshed.
    if (UIWorldMapFarm* next = GetFarmItemByMapIndex(saveMap.m_index + 1); next && saveMap.m_state == MAP_STATE::OPEN)
        next->ShowCloudDisappearEffect();
}

void UIWorldMap::RefreshFarm(int mapIndex)
{
    if (UIWorldMapFarm* farm = GetFarmItemByMapIndex(mapIndex))
        farm->CheckState();
}

void UIWorldMap::CheckEnableReset()
{
    // Leaves out the current farm, which CheckNoticeReset judges by the wallet on each gold
    // notice. The result for the others is worked out only when the map is enabled.
    m_isAnyEnableReset = std::ranges::any_of(Game::Save().GetMapData(), [](const auto& farm) {
        return farm->m_index != Game::Data().GetMapIndex() && FarmReset::IsAffordable(*farm);
    });
}

void UIWorldMap::CheckNoticeReset()
{
    const BigInteger price = FarmReset::PriceFor(*Game::Farm().GetCurrentMapData());
    // A farm at its reset limit has price 0, and the test for a price above 0 keeps it from
    // raising the alert.
    const bool isAlert = m_isAnyEnableReset || (price > 0 && price < Game::Wallet().GetGold());
    m_animResetAlert->SetActive(isAlert);
    m_buttonEffect->SetEnabled(isAlert);
}

void UICompleteMap::OnCreate()
{
    BindButton(m_btnClose, {this, &UICompleteMap::ShowWorldMap});
    BindButton(m_btnConfirm, {this, &UICompleteMap::ShowWorldMap});
    // The picture is set once, while the texts are set again whenever the language changes.
    m_imgTheme->SetSprite(ResourceLoader::LoadSpriteBadgeTheme(Game::Data().GetMapIndex()));
    FollowLanguage({this, &UICompleteMap::SetTranslate});
}

void UICompleteMap::SetTranslate()
{
    if (const TableMapCost* farm = Game::Farm().GetCurrentMapTable()) {
        m_textTitle->SetText(Translate("Collection_art03", Translate(farm->name)));
        m_textExplain->SetText(Translate("Designer16", Translate(farm->name)));
    }
}

void UICompleteMap::Escape()
{
    PlayButtonSound();
    ShowWorldMap();
}

void UICompleteMap::ShowWorldMap()
{
    // The back key and both buttons end here, so each of them leads to the world map.
    CloseSelf();
    OpenUI<UIWorldMap>();
}
