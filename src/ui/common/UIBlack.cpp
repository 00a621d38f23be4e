/*
 * Starts a timer whenever the cover is enabled, so that it can close by itself.
 */
#include "ui/common/UIBlack.h"

#include "engine/base/Time.h"

REGISTER_COMPONENT(UIBlack);

namespace {
constexpr float PatienceSeconds = 3;
}

void UIBlack::OnEnable()
{
    const float scale = Time::Scale();
    After(scale > 0 ? PatienceSeconds / scale : PatienceSeconds, {this, &UIBlack::CloseSelf});
}
