/*
 * Passes two data hooks on as notices, and empties the channels at the end.
 */
#include "game/systems/GameSystemNotice.h"

#include "data/DataHooks.h"
#include "engine/base/Log.h"

void GameSystemNotice::Initialize()
{
    Log::Debug("[GameSystemNotice] Initialize");
    DataHooks& hooks = DataHooks::Get();
    hooks.playPointsGranted = {this, [this] { NoticeChangePlayPoint.SendEventNotice(); }};
    hooks.gemPiecesChanged = {this, [this](int count) { NoticeChangeGemPieces.SendEventNotice(count); }};
}

void GameSystemNotice::Release()
{
    // Only the channels are reset; the base system's part stays as it was.
    static_cast<NoticeChannels&>(*this) = {};
}
