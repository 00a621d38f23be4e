/*
 * Puts up a waiting screen and starts a routine on it that, after 30 real seconds, closes it and
 * then runs the caller's callback.
 */
#include "ui/settings/UILoading.h"

#include "shell/screens/ManagerUI.h"

REGISTER_COMPONENT(UILoading);

UILoading* UILoading::Show(Callback<> onTimeout)
{
    auto* screen = OpenUI<UILoading>({.layer = DisplayLayerType::Top, .useAnimation = false});
    if (screen)
        screen->StartRoutine(screen->GiveUpLater(std::move(onTimeout)));
    return screen;
}

Routine UILoading::GiveUpLater(Callback<> onTimeout)
{
    co_await RealSeconds(TimeoutSeconds);
    CloseSelf();
    onTimeout();
}
