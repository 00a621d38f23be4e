#include "game/structures/FactoryNormal.h"
#include "game/units/UnitWorker.h"

#include <algorithm>
#include <cmath>

namespace {

/// Two labels closer than this on the lane would cross, or would by the next frame: a label's height, and the way a
/// worker hurrying back covers in a frame or two.
constexpr float LabelsApart = 0.55f;
constexpr int HighestLabelSlot = 4;

} // namespace

// After the walks of the frame, so that a label goes where its worker now is.
void FactoryNormal::OnLateUpdate()
{
    ArrangeWorkers();
}

/// Those waiting at the door queue up in the order they will be sent, the label of the one in front for them all.
/// Where workers meet, a load keeps its label under the cart and a later load carries its label over the head, or
/// higher; an empty cart's "0" gives way.
void FactoryNormal::ArrangeWorkers()
{
    m_loadedOnLane.clear();
    m_emptyOnLane.clear();
    int place = 0;
    for (UnitWorker* worker : m_listWorker) {
        if (!worker || !worker->IsActiveInHierarchy())
            continue;
        const bool isWaiting = !worker->GetIsWork();
        worker->StepToQueuePlace(isWaiting ? place : 0);
        if (isWaiting && place++ > 0)
            worker->SetLabelSlot(std::nullopt);
        else
            (worker->GetStorage().IsZero() ? m_emptyOnLane : m_loadedOnLane).push_back({worker, worker->LaneHeight()});
    }
    m_labelsTaken.clear();
    const auto isTaken = [this](const OnLane& onLane, int slot) {
        const float height = onLane.height + UnitWorker::LabelOffset(slot);
        return std::ranges::any_of(m_labelsTaken,
                                   [height](float taken) { return std::abs(taken - height) < LabelsApart; });
    };
    for (const OnLane& onLane : m_loadedOnLane) {
        int slot = 0;
        while (slot < HighestLabelSlot && isTaken(onLane, slot))
            ++slot;
        m_labelsTaken.push_back(onLane.height + UnitWorker::LabelOffset(slot));
        onLane.worker->SetLabelSlot(slot);
    }
    for (const OnLane& onLane : m_emptyOnLane) {
        const bool isShown = !isTaken(onLane, 0);
        if (isShown)
            m_labelsTaken.push_back(onLane.height + UnitWorker::LabelOffset(0));
        onLane.worker->SetLabelSlot(isShown ? std::optional{0} : std::nullopt);
    }
}
