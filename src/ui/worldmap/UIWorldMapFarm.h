/*
 * Declares the component behind a farm's sign: the scene parts it draws on, and the save record
 * and table row it draws from. SetData binds it to a farm, and later redraws reuse that binding.
 */
#pragma once

#include "core/BaseBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/Shine.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "ui/common/Gauge.h"
#include "ui/common/StarSlotList.h"
#include "ui/units/SheepUI.h"

#include <memory>

struct DataSaveMap;
struct TableMapCost;

/// One farm on the world map: its island, and a sign that tells how far it has come.
class UIWorldMapFarm : public BaseBehaviour {
public:
    enum class FARM_STATE { LOCK, OPEN_ENABLE, OPEN, COMPLETE };

    void SetData(int mapIndex, Callback<const DataSaveMap&> actionClick);
    bool Shows(int mapIndex) const;
    /// Redraws it from the farm's record.
    void CheckState();
    // Only starts the clip. The cloud node stays active until a redraw reaches SetCloud and finds
    // no reason to show it.
    void ShowCloudDisappearEffect() { ShowCloud("WorldMapCloudDisappearAnimation"); }

private:
    void OnCreate() override;
    void OnClickFarm();
    void ChangeState(FARM_STATE state);
    void SetTexts(FARM_STATE state);
    void SetProgress();
    void SetCloud(FARM_STATE state);
    void ShowCloud(std::string_view clip);

    Wired<Button> m_btnFarm{this, "m_btnFarm"};
    Wired<SheepUI> m_sheepUI{this, "m_sheepUI"};
    Wired<Image> m_imgPad{this, "m_imgPad"};
    // Wired to the same name as m_imgPad, so a rename in the scene affects both members.
    Wired<Shine> m_buttonEffect{this, "m_imgPad"};
    Wired<Text> m_textExplainTop{this, "m_textExplainTop"};
    Wired<Text> m_textExplainBottom{this, "m_textExplainBottom"};
    Wired<StarSlotList> m_stars{this, "m_stars"};
    Wired<Gauge> m_gaugeFoldLV{this, "m_gaugeFoldLV"};
    Wired<Node> m_objOpenParticle{this, "m_objOpenParticle"};
    Wired<Animator> m_animCloud{this, "m_animCloud"};
    Wired<Node> m_objLock{this, "m_objLock"};
    Callback<const DataSaveMap&> m_actionClick;
    // Null until SetData finds a farm, and null again if a later call finds none.
    std::shared_ptr<DataSaveMap> m_saveMapData;
    const TableMapCost* m_mapTable = nullptr;
};
