#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/scene/Wired.h"
#include "game/Game.h"
#include "game/systems/BaseGameSystem.h"
#include "game/systems/MoveCamera.h"

/// The game scene's fixed frame: the camera, the theme, and the nodes that everything else is placed under.
/// It also tells the structures when they come near the screen and when they leave it.
class GameSystemRoot : public BaseGameSystem {
public:
    /// Each is the node of that name in the scene.
    NAMED_MEMBER_ENUM(GameRootType, Theme = 2, Factory, Sheepfold, EventRoot = 6, WildAreaParent, WildAreaControl);
    /// How many half screens from the middle a structure still counts as visible.
    static constexpr float VisibleBand = 1.75f;

    void Initialize() override;
    void Release() override;

    Node* GetRoot(GameRootType type) const { return GetNode()->Find(EnumName(type)); }
    MoveCamera* GetMoveCamera() const { return m_cameraGame; }
    Node* TopLimit() const { return m_transformTopLimit; }

    /// How far the resting camera stands back from the standard 9:16 view: 1 on such a canvas or a taller one, more on
    /// a wider one, which shows the farm that much smaller.
    static float StepBack();

    /// The scene starts zoomed out; this eases the camera to its working size.
    void ShowZoomInEffect(float delay);

    /// Spread over a few frames, starting at the end toward which the camera moves. Unless forced, it replaces the
    /// check that is under way.
    void CheckAllOnVisableScreen(bool isForce, bool isUp);
    /// Whether a point is within `offset` half screens of the middle, vertically.
    bool CheckOnVisableScreen(Vec3 worldPosition, float offset = VisibleBand) const;
    /// The same around another height, given in 720ths of the screen's.
    bool CheckOnVisableScreenHeight(Vec3 worldPosition, float pixel, float offset) const;

private:
    void OnUpdate() override;
    static float RestingSize();
    Routine CheckStructures(bool isUp);

    Wired<MoveCamera> m_cameraGame{this, "m_cameraGame"};
    Wired<Node> m_transformTopLimit{this, "m_transformTopLimit"};
    RoutineHandle m_check;
    bool m_isZoomedIn = false;
};
