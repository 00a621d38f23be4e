#pragma once

#include "core/EnumDictionary.h"
#include "core/Fields.h"
#include "core/Nullable.h"
#include "data/save/DataSaveItemBoost.h"
#include "data/save/SaveEnums.h"
#include "engine/base/DateTime.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

/// One of the three expeditions.
struct DataSaveExpedition {
    EXPEDITION_TYPE m_type = EXPEDITION_TYPE::EXPEDITION_FREE;
    EXPEDITION_STATE m_state = EXPEDITION_STATE::CLOSE;
    DateTime m_completeTime;
    /// The running trip's full length in seconds.
    float m_maxTime = 0;
    bool m_isEverExpedition = false;

    FIELDS(m_type, m_state, m_completeTime, m_maxTime, m_isEverExpedition)
};

/// Whether a shop package was bought.
struct DataSaveShopPackage {
    int index = 0;
    bool isPurchased = false;

    FIELDS(index, isPurchased)
};

/// How often a gem pack was bought.
struct DataSaveShopGem {
    int index = 0;
    int purchaseCount = 0;

    FIELDS(index, purchaseCount)
};

/// How many of a factory product were collected.
struct DataSaveProduct {
    int index = 0;
    int count = 0;

    FIELDS(index, count)
};

/// The reward for a set of products.
struct DataSaveCollectProduct {
    int index = 0;
    COLLECT_PRODUCT_REWARD_STATE state = COLLECT_PRODUCT_REWARD_STATE::LOCK;
    int reward = 0;

    FIELDS(index, state, reward)
};

/// Whether a work of art was obtained.
struct DataSaveArt {
    int index = 0;
    bool isGet = false;

    FIELDS(index, isGet)
};

/// A food, wagon or ship skin and its running upgrade.
struct DataSaveSkin {
    int index = 0;
    SKIN_TYPE type = SKIN_TYPE::FOOD;
    SKIN_STATE state = SKIN_STATE::CLOSE;
    int lv = 0;
    DateTime completeTime;
    /// When ads that shorten the upgrade may be watched again.
    DateTime waitAdsTime;
    int adsCount = 0;

    FIELDS(index, type, state, lv, completeTime, waitAdsTime, adsCount)

    DataSaveSkin() = default;
    /// The first skin of each kind is owned from the start.
    DataSaveSkin(int skinIndex, SKIN_TYPE skinType, int level)
        : index(skinIndex), type(skinType), state(skinIndex == 0 ? SKIN_STATE::OPEN : SKIN_STATE::CLOSE), lv(level)
    {
    }
};

/// The account: what the player keeps across all farms. A "storage" amount is earned and still on its way in.
struct DataSaveUserInfo {
    static constexpr int StartingProductionPoints = 60;
    static constexpr std::size_t GrantedTransactionsKept = 1000;

    int m_gem = 0;
    int m_storageGem = 0;
    int m_gemPieces = 0;
    /// Only stored.
    int m_backupGemPieces = 0;
    int m_gemPiecesIndex = 0;
    int m_selectedMapIndex = 0;
    Nullable<Dictionary<int, int>> m_dicItemBoost;
    Nullable<Dictionary<int, int>> m_dicItemTimeTicket;
    Nullable<Dictionary<int, int>> m_dicStorageItemBoost;
    Nullable<Dictionary<int, int>> m_dicStorageItemTimeTicket;
    Nullable<EnumDictionary<BoostMultiplyType, std::shared_ptr<DataSaveItemBoost>>> m_dicUsedItemBoost;
    std::shared_ptr<DataSaveItemBoost> m_TotalUsedItemBoost =
        std::make_shared<DataSaveItemBoost>(BoostMultiplyType::Total);
    Nullable<EnumDictionary<OpenContentType, bool>> m_dicOpenContent;
    TutorialState m_tutorialState = TutorialState::Tutorial_1;
    Nullable<EnumDictionary<EXPEDITION_TYPE, std::shared_ptr<DataSaveExpedition>>> m_dicExpeditions;
    bool m_isShownExpeditionGuide = false;
    /// Only stored.
    DateTime m_lastPauseTime = DateTime::Now().AddDays(1);
    /// The midnight that began the last day played.
    DateTime m_newLoginDate;
    SHOP_ADS_GET_GEM_STATE m_shopAdsToGetGemState = SHOP_ADS_GET_GEM_STATE::NONE;
    DateTime m_nextEnableAdsGemTime;
    DateTime m_nextEnableRandomBoostTime;
    SavedList<DataSaveShopPackage> m_listShopPackage = SavedList<DataSaveShopPackage>::None();
    SavedList<DataSaveShopGem> m_listShopGem = SavedList<DataSaveShopGem>::None();
    SavedList<DataSaveProduct> m_listProduct;
    SavedList<DataSaveCollectProduct> m_listCollectProduct;
    SavedList<DataSaveArt> m_listArts = SavedList<DataSaveArt>::None();
    /// In seconds.
    float m_playTime = 0;
    SavedList<DataSaveSkin> m_listSkinFood;
    SavedList<DataSaveSkin> m_listSkinWagon;
    SavedList<DataSaveSkin> m_listSkinShip;
    int m_currentSkinFood = 0;
    int m_currentSkinWagon = 0;
    int m_currentSkinShip = 0;
    int m_productionPoint = StartingProductionPoints;
    int m_storageProductionPoint = 0;
    int m_currentStoryOldmanIndex = 0;
    STORY_STATE m_currentStoryOldmanState = STORY_STATE::CLOSE;
    int m_currentStoryGirlIndex = 0;
    STORY_STATE m_currentStoryGirlState = STORY_STATE::CLOSE;
    Nullable<std::vector<int>> m_listCatchingStorySheep;
    /// The store's transactions that were granted, so that one handed over again is granted no more. The oldest go
    /// first once there are GrantedTransactionsKept.
    Nullable<std::vector<std::string>> m_listGrantedTransaction;
    /// The latest time that the device's clock has shown the game: no stretch of time before it is paid again.
    DateTime m_latestSeenTime;

    FIELDS(m_gem, m_storageGem, m_gemPieces, m_backupGemPieces, m_gemPiecesIndex, m_selectedMapIndex, m_dicItemBoost,
           m_dicItemTimeTicket, m_dicStorageItemBoost, m_dicStorageItemTimeTicket, m_dicUsedItemBoost,
           m_TotalUsedItemBoost, m_dicOpenContent, m_tutorialState, m_dicExpeditions, m_isShownExpeditionGuide,
           m_lastPauseTime, m_newLoginDate, m_shopAdsToGetGemState, m_nextEnableAdsGemTime, m_nextEnableRandomBoostTime,
           m_listShopPackage, m_listShopGem, m_listProduct, m_listCollectProduct, m_listArts, m_playTime,
           m_listSkinFood, m_listSkinWagon, m_listSkinShip, m_currentSkinFood, m_currentSkinWagon, m_currentSkinShip,
           m_productionPoint, m_storageProductionPoint, m_currentStoryOldmanIndex, m_currentStoryOldmanState,
           m_currentStoryGirlIndex, m_currentStoryGirlState, m_listCatchingStorySheep, m_listGrantedTransaction,
           m_latestSeenTime)
};
