#pragma once

#include "data/save/DataSaveUserInfo.h"
#include "game/contents/BaseGameSystemContents.h"
#include "game/systems/NoticeEnums.h"

#include <array>
#include <memory>

struct TableCollectProduct;

/// Keys the countdown that feeds the collection pen's sheep.
enum class CollectionSheepExpType { Seed, Treadmill, Trampoline, ShuttleRun };

/// The rules of the collection book: its tabs' badges, the product sets, and the feeding of the pen's sheep while
/// nobody watches.
class ContentCollection : public BaseGameSystemContents {
public:
    void Initialize() override;

    /// A badge goes from none to animated to still, and back to none from either.
    void ChangeTapAlertState(COLLECT_TYPE type, ALERT_STATE state);
    ALERT_STATE GetCollectTapAlertType(COLLECT_TYPE type) const;

    void AddProduct(int index, int count);
    /// The first call on a complete set draws its reward; the second takes its four products. The caller pays.
    void GetRewardCollectProduct(DataSaveCollectProduct& record);
    void CheckCollectProductAlert();
    void DisableNewProductAlert();
    bool GetNewProductAlert(int productIndex) const;

    std::shared_ptr<DataSaveCollectProduct> GetSaveCollectProduct(int index) const;
    std::shared_ptr<DataSaveProduct> GetDataSaveProduct(int index) const;
    const TableCollectProduct* GetTableCollectProduct(int index) const;
    std::shared_ptr<DataSaveArt> GetDataSaveArt(int index) const;
    void SetAlertCollectArt(bool isAlert);

private:
    void AddProductCheckCollectProduct(int productIndex);
    void CheckProductCollectState(DataSaveCollectProduct& record);

    void SetTapAlert(COLLECT_TYPE type, bool isAlert);
    void OnChangeAlertSheep();
    void OnChangeAlertProduct();
    void OnChangeAlertArt();
    void OnChangeProductPoint();

    void InitializeCollectionSheepExp();
    void RegisterTimerCollectionSheep();
    void OnTimerCollectionSheepExp(int expType, TimeSpan time);

    std::array<ALERT_STATE, static_cast<int>(COLLECT_TYPE::MAX)> m_arrayCollectTapAlert{};
};
