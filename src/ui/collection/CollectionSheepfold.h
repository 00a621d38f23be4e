#pragma once

#include "data/save/DataSaveCollect.h"
#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

#include <map>
#include <memory>
#include <vector>

class CollectionSeed;
class CollectionSheep;
class UICollectionSheep;

/// The field of the collection pen, for as long as its screen is open. It keeps its spots sown from the farm's stock
/// of seeds, and houses one sheep of each kind collected.
class CollectionSheepfold : public Component {
public:
    static constexpr int MAX_SEED = 10;

    void Initialize(int mapIndex, UICollectionSheep* ui);
    /// Stamps the time from which the sheep feed unseen.
    void Release();

    bool CheckGrownSeeds() const { return !GetSeedPositionListOnState(CollectionSeedState::Ready).empty(); }
    /// Any grown seed that no sheep has chosen; null when there is none.
    CollectionSeed* GetGrownSeed() const;
    /// Null for a spot without a seed.
    CollectionSeed* GetCollectionSeed(int index) const;
    /// Where the sheep may stand, in world units.
    Rect GetMoveArea() const { return m_transformSheepField->GetWorldRect(); }
    /// Whether some sheep of the pen has something to say at the moment.
    bool IsAnySheepTalking() const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void InitializeFieldState(TimeSpan pastTime);
    void ReserveSavedClaims();
    void SowSeed();
    CollectionSeed* CreateSeedObject(int index);
    void ThrowSeed(int index);
    void OnChangeSeedState(int index, CollectionSeedState state);
    void RemoveSeedObject(int index);
    std::vector<int> GetSeedPositionListOnState(CollectionSeedState state) const;

    void CreateCollectionSheep(const std::shared_ptr<DataSaveCollectionSheep>& record, UICollectionSheep* ui);
    Vec2 RandomSheepPosition() const;
    void RefreshUI();
    void OnClickBuySeed();

    Wired<Image> m_imageScenery{this, "m_imageScenery"};
    Wired<Node> m_transformSheepField{this, "m_transformSheepField"};
    WiredList<Node> m_transformSeedPoints{this, "m_transformSeedPoints"};
    Wired<Node> m_transformEffect{this, "m_transformSeedEffect"};
    Wired<Button> m_buttonBuySeed{this, "m_buttonBuySeed"};
    Wired<Image> m_imageBuySeedBucket{this, "m_imageBuySeedBucket"};
    Wired<Text> m_textSeedCount{this, "m_textSeedCount"};
    Wired<Text> m_textSeedBoxCount{this, "m_textSeedBoxCount"};
    Wired<Node> m_transformPushBuySeed{this, "m_transformPushBuySeed"};

    std::shared_ptr<DataSaveCollect> m_data;
    /// From the back of the field to its front.
    std::vector<Ref<CollectionSheep>> m_listSheep;
    /// By spot.
    std::map<int, Ref<CollectionSeed>> m_dicSeed;
};
