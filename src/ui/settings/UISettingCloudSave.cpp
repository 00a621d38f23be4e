/*
 * Saves the game to the cloud and loads it back. Both buttons go through WithSavedGameOpen, which
 * signs in first when the player is logged out or the saved game isn't open, and only then runs
 * SaveData or LoadData. Those two use GetSaveDataValid to decide whether there is a cloud copy to
 * ask about. A timeout and a failed upload both end in TellFailure.
 */
#include "ui/settings/UISettingCloudSave.h"

#include "data/save/DataGroupSave.h"
#include "game/GameManager.h"
#include "shell/services/GameServiceManager.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UINoticePopup.h"
#include "ui/settings/UILoading.h"

REGISTER_COMPONENT(UISettingCloudSave);

namespace {

GameServiceManager& Services()
{
    return *GameServiceManager::Instance();
}

void Tell(std::string_view key)
{
    UINoticePopup::Show({.contents = Translate(key)});
}

void TellFailure()
{
    Tell("Settings14");
}

void Ask(std::string_view key, Callback<> onYes)
{
    UINoticePopup::Show(
        {.buttonType = UINoticePopup::BUTTON_TYPE::YES_NO, .contents = Translate(key), .onYes = std::move(onYes)});
}

void ReplaceGame()
{
    // The running game is released before LoadCloud replaces the save, so the order matters.
    Game::Manager().Release();
    Game::Save().LoadCloud();
}

} // namespace

void UISettingCloudSave::OnCreate()
{
    BindButton(m_btnSave, {this, [this] { WithSavedGameOpen({this, &UISettingCloudSave::SaveData}); }});
    BindButton(m_btnLoad, {this, [this] { WithSavedGameOpen({this, &UISettingCloudSave::LoadData}); }});
    Services().AddEventChangeSaveFile({this, &UISettingCloudSave::SetLastSaveTime});
    FollowLanguage({this, &UISettingCloudSave::SetLastSaveTime});
}

void UISettingCloudSave::SetLastSaveTime()
{
    const auto [isValid, time] = Services().GetSaveDataValid();
    // Hours and minutes are padded to two digits, the date is not: 9:07 on March 5, 2030 reads
    // 2030-3-5 09:07 after the label.
    m_textLastSaveTime->SetText(!isValid ? ""
                                         : Format("{0} {1}-{2}-{3} {4:00}:{5:00}", Translate("Settings07"), time.Year(),
                                                  time.Month(), time.Day(), time.Hour(), time.Minute()));
}

void UISettingCloudSave::WithSavedGameOpen(Callback<> next)
{
    if (Services().IsLogin() && Services().IsSavedGameOpen()) {
        next();
        return;
    }
    UILoading* waiting = UILoading::Show(TellFailure);
    if (!waiting)
        return;
    // The waiting screen closes before next runs, as next may open a popup or another waiting
    // screen. A player who is still logged out gets no message; one who is logged in without an
    // open saved game gets the failure notice.
    const auto onDone = [waiting, next] {
        waiting->CloseSelf();
        if (!Services().IsLogin())
            return;
        if (Services().IsSavedGameOpen())
            next();
        else
            TellFailure();
    };
    Services().Login({}, {waiting, onDone});
}

void UISettingCloudSave::SaveData()
{
    if (Services().GetSaveDataValid().isValid)
        Ask("Settings13", {this, &UISettingCloudSave::Upload});
    else
        Upload();
}

void UISettingCloudSave::Upload()
{
    UILoading* waiting = UILoading::Show(TellFailure);
    if (!waiting)
        return;
    const auto onResult = [waiting](bool isSuccess) {
        waiting->CloseSelf();
        if (isSuccess)
            Tell("Settings08");
        else
            TellFailure();
    };
    Game::Save().SaveCloud({waiting, onResult});
}

void UISettingCloudSave::LoadData()
{
    // Without a valid cloud copy the running game is left alone and only a notice appears.
    if (Services().GetSaveDataValid().isValid)
        Ask("Settings11", ReplaceGame);
    else
        Tell("Settings09");
}
