#pragma once

#include "core/GameNoticeEvent.h"
#include "core/Singleton.h"
#include "engine/base/TypeName.h"
#include "game/Game.h"
#include "shell/scenes/ManagerScene.h"

/// Owns the systems of one game scene, and starts and releases them in their order. `Game` hands them out.
class GameManager : public Singleton<GameManager>, private GameSession {
public:
    /// Structures begin working on this. It is sent once a scene.
    GameNoticeEvent<> EventGameStart;

    void Initialize() override;
    /// Saves, closes the local screens and ends the systems. A second release does nothing.
    void Release() override;

    /// A new node named after T, with a T on it.
    template <class T>
    static T* CreateObject(Node* parent)
    {
        return Node::Create(TypeName<T>(), parent)->template AddComponent<T>();
    }

private:
    friend struct Game;

    template <class System>
    void StartSystem(Ref<System>& system);

    void OnSessionPause() override;
    void OnSessionResume() override;
    void OnSessionQuit() override;

    Ref<GameSystemData> m_data;
    Ref<GameSystemMaker> m_maker;
    Ref<GameSystemTimer> m_timer;
    Ref<GameSystemNotice> m_notice;
    Ref<GameSystemRoot> m_root;
    Ref<GameSystemPool> m_pool;
    Ref<GameSystemInGame> m_ingame;
    Ref<GameSystemBoard> m_board;
    Ref<GameSystemContents> m_contents;
    bool m_isRunning = false;
};
