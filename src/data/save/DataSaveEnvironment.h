#pragma once

#include "core/Fields.h"
#include "data/save/SaveEnums.h"
#include "engine/base/DateTime.h"

#include <algorithm>
#include <memory>

/// The tabs and sort orders that screens remember. Setters return the value set.
class UserEnvironmentGameOption {
public:
    int GetSheepfoldMultiple() const { return m_SheepfoldSelectMultipleIndex; }
    int GetFactoryMultiple() const { return m_FactorySelectMultipleIndex; }
    SortByType GetManagerSortType() const { return m_ManagerSortType; }
    SortByType GetSheepdogSortType() const { return m_SheepdogSortType; }
    SortByType GetWildSheepSortType() const { return m_WildSheepSortType; }

    int SetSheepfoldMultiple(int index) { return m_SheepfoldSelectMultipleIndex = index; }
    int SetFactoryMultiple(int index) { return m_FactorySelectMultipleIndex = index; }
    SortByType SetManagerSortType(SortByType type) { return m_ManagerSortType = type; }
    SortByType SetSheepdogSortType(SortByType type) { return m_SheepdogSortType = type; }
    SortByType SetWildSheepSortType(SortByType type) { return m_WildSheepSortType = type; }

    FIELDS(m_SheepfoldSelectMultipleIndex, m_FactorySelectMultipleIndex, m_ManagerSortType, m_SheepdogSortType,
           m_WildSheepSortType)

private:
    int m_SheepfoldSelectMultipleIndex = 0;
    int m_FactorySelectMultipleIndex = 0;
    SortByType m_ManagerSortType = SortByType::Obtained;
    SortByType m_SheepdogSortType = SortByType::Obtained;
    SortByType m_WildSheepSortType = SortByType::Obtained;
};

/// The player's sound settings. Setters return the value stored.
class UserEnvironmentSoundOption {
public:
    bool GetMuteSFX() const { return m_isMuteSFX; }
    bool GetMuteBGM() const { return m_isMuteBGM; }
    float GetVolumeSFX() const { return m_masterVolumeSFX; }
    float GetVolumeBGM() const { return m_masterVolumeBGM; }

    bool SetMuteSFX(bool isMute) { return m_isMuteSFX = isMute; }
    bool SetMuteBGM(bool isMute) { return m_isMuteBGM = isMute; }
    float SetMasterVolumeSFX(float volume) { return m_masterVolumeSFX = std::clamp(volume, 0.0f, 1.0f); }
    float SetMasterVolumeBGM(float volume) { return m_masterVolumeBGM = std::clamp(volume, 0.0f, 1.0f); }

    FIELDS(m_isMuteSFX, m_isMuteBGM, m_masterVolumeSFX, m_masterVolumeBGM)

private:
    bool m_isMuteSFX = false;
    bool m_isMuteBGM = false;
    float m_masterVolumeSFX = 1;
    float m_masterVolumeBGM = 1;
};

/// The options of this device. They never go to the cloud.
class DataSaveEnvironment {
public:
    UserEnvironmentGameOption& GameOption() { return OrDefaults(m_gameOption); }
    UserEnvironmentSoundOption& SoundOption() { return OrDefaults(m_soundOption); }

    FIELDS(m_gameOption, m_soundOption)

private:
    /// A stored record may lack either part.
    template <class Options>
    static Options& OrDefaults(std::shared_ptr<Options>& options)
    {
        if (!options)
            options = std::make_shared<Options>();
        return *options;
    }

    std::shared_ptr<UserEnvironmentGameOption> m_gameOption = std::make_shared<UserEnvironmentGameOption>();
    std::shared_ptr<UserEnvironmentSoundOption> m_soundOption = std::make_shared<UserEnvironmentSoundOption>();
};

/// How far the player has come along today's row of ad rewards.
struct DataSaveDailyAd {
    DateTime m_nextDailyTime;
    int m_currentIndex = 0;

    FIELDS(m_nextDailyTime, m_currentIndex)

    /// When the row starts over. Once that time has come, this starts it over and returns the next midnight.
    DateTime GetDailyTime();
    int SetDailyRewardIndex(int index) { return m_currentIndex = index; }
    int GetDailyReardIndex() const { return m_currentIndex; }
};
