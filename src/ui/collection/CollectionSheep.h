#pragma once

#include "data/save/DataSaveCollect.h"
#include "engine/input/TouchArea.h"
#include "game/units/ObjectUnit.h"
#include "game/units/SpeechBubble.h"
#include "ui/collection/UnitDragHandler.h"
#include "ui/common/Gauge.h"

#include <memory>
#include <optional>

class CollectionSeed;
class CollectionSheepfold;
class UICollectionSheep;

/// A sheep of the collection pen. It wanders, eats grown seeds, and turns them into affection, which waits in a heart
/// above it until the player taps that. It can be dragged about.
class CollectionSheep : public ObjectUnit {
public:
    /// What the collection pen hands a sheep that it has placed. A seed that the record names has been reserved for it
    /// by the pen.
    struct Setup {
        std::shared_ptr<DataSaveCollectionSheep> data;
        CollectionSheepfold* sheepfold = nullptr;
        UICollectionSheep* screen = nullptr;
    };
    void Initialize(const Setup& setup);
    void Release() override { DestroyNode(); }

    /// Where a sheep stands to have the seed at its mouth.
    static Vec2 PlaceToEat(const CollectionSeed& seed);
    bool IsTalking() const { return m_messageBox->IsShown(); }

private:
    void LoadModelSheep();
    void Resume();
    Routine Appear();
    void EventIdle();
    Routine Wander();
    void EventFind();
    Routine MoveToSeed();
    Routine Eat();
    void EventExpUp(int exp);
    void OnDragEvent(bool isDrag);

    Routine WalkTo(Vec2 target);
    Vec2 GetRandomPosition(float offset) const;
    CollectionSeed* GetSelectedSeed() const;
    void SetSheepAnimation(std::string_view state);
    void SetSheepDirection(bool isLeft) { m_root->SetScale(Vec2{isLeft ? 1 : -1, 1}); }

    void OnPointerDown();
    void DeliverAffection(int points);
    void RefreshAffecion();
    void RefreshExpGauge();
    Routine ShowRandomIdleMessage();
    void Say(std::string_view key);
    void HideMessageBox();

    Wired<UnitDragHandler> m_unitDrag{this, "m_unitDrag"};
    Wired<Node> m_root{this, "m_root"};
    Wired<Node> m_base{this, "m_base"};
    Wired<Node> m_imageNew{this, "m_imageNew"};
    Wired<Gauge> m_gaugeExp{this, "m_gaugeExp"};
    Wired<TouchArea> m_clickAffection{this, "m_clickAffection"};
    Wired<Animator> m_animatorAffection{this, "m_animatorAffection"};
    Wired<Text> m_textAffectionCount{this, "m_textAffectionCount"};
    Wired<SpeechBubble> m_messageBox{this, "m_messageBox"};

    std::shared_ptr<DataSaveCollectionSheep> m_data;
    Ref<CollectionSheepfold> m_collectionSheepfold;
    Ref<UICollectionSheep> m_UICollection;
    Ref<Animator> m_animatorSheep;
    bool m_isDrag = false;
    /// Where the template puts the bubble.
    std::optional<float> m_bubbleHeight;
    RoutineHandle m_routineMessage, m_routineBleat;
};
