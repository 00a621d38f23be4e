/*
 * Declares the one place through which game code reaches the progression modules. Each module is
 * held in a Ref that Initialize fills, and a matching accessor returns it by reference. The
 * accessors do not test for null, so a module can be used only once its turn in Initialize has
 * come; code that runs earlier in the start must respect that order.
 */
#pragma once

#include "game/Game.h"
#include "game/systems/BaseGameSystem.h"

// Forward declarations are enough for the fields and the returned references. Code that calls into
// a module includes that module's own header, so a change to one module does not rebuild every
// user of this header.
class ContentAchievement;
class ContentBoostItem;
class ContentCollection;
class ContentDailyAd;
class ContentExpedition;
class ContentGameEvent;
class ContentOfflineReward;
class ContentQuest;
class ContentShop;
class ContentSkin;
class ContentStory;
class ContentWildAnimal;
class ContentWildFamilySheep;
class ContentWorldMap;

/// Owns the progression modules, opens the main screen, and starts the game.
class GameSystemContents : public BaseGameSystem {
public:
    void Initialize() override;
    void Release() override;

    /// Zooms the camera in and sets the structures to work. After a farm reset, the reset's last screen calls this.
    static void StartGame();

    ContentExpedition& Expedition() const { return *m_expedition; }
    ContentShop& Shop() const { return *m_gameShop; }
    ContentBoostItem& BoostItem() const { return *m_boostItem; }
    ContentGameEvent& GameEvent() const { return *m_gameEvent; }
    ContentAchievement& Achievement() const { return *m_achievement; }
    ContentWildAnimal& WildAnimal() const { return *m_wildAnimal; }
    ContentWorldMap& WorldMap() const { return *m_worldMap; }
    ContentOfflineReward& OfflineReward() const { return *m_offlineReward; }
    ContentSkin& Skin() const { return *m_skin; }
    ContentCollection& Collection() const { return *m_collection; }
    ContentQuest& Quest() const { return *m_quest; }
    ContentStory& Story() const { return *m_story; }
    ContentWildFamilySheep& WildFamilySheep() const { return *m_wildFamilySheep; }
    ContentDailyAd& DailyAD() const { return *m_dailyAd; }

private:
    // Defined in the .cpp file, which works because the template is private and used only there.
    template <class Module>
    void StartModule(Ref<Module>& module);
    void ShowResetResult();

    Ref<ContentExpedition> m_expedition;
    Ref<ContentShop> m_gameShop;
    Ref<ContentBoostItem> m_boostItem;
    Ref<ContentGameEvent> m_gameEvent;
    Ref<ContentAchievement> m_achievement;
    Ref<ContentWildAnimal> m_wildAnimal;
    Ref<ContentWorldMap> m_worldMap;
    Ref<ContentOfflineReward> m_offlineReward;
    Ref<ContentSkin> m_skin;
    Ref<ContentCollection> m_collection;
    Ref<ContentQuest> m_quest;
    Ref<ContentStory> m_story;
    Ref<ContentWildFamilySheep> m_wildFamilySheep;
    Ref<ContentDailyAd> m_dailyAd;
};
