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
    std::vector<UnitWorker*> loaded, empty;
    int place = 0;
    for (UnitWorker* worker : m_listWorker) {
        if (!worker || !worker->IsActiveInHierarchy())
            continue;
        const bool isWaiting = !worker->GetIsWork();
        worker->StepToQueuePlace(isWaiting ? place : 0);
        if (isWaiting && place++ > 0)
            worker->SetLabelSlot(std::nullopt);
        else
            (worker->GetStorage().IsZero() ? empty : loaded).push_back(worker);
    }
    std::vector<float> taken;
    const auto isTaken = [&](const UnitWorker& worker, int slot) {
        return std::ranges::any_of(
            taken, [&](float height) { return std::abs(height - worker.LabelHeight(slot)) < LabelsApart; });
    };
    for (UnitWorker* worker : loaded) {
        int slot = 0;
        while (slot < HighestLabelSlot && isTaken(*worker, slot))
            ++slot;
        taken.push_back(worker->LabelHeight(slot));
        worker->SetLabelSlot(slot);
    }
    for (UnitWorker* worker : empty) {
        const bool isShown = !isTaken(*worker, 0);
        if (isShown)
            taken.push_back(worker->LabelHeight(0));
        worker->SetLabelSlot(isShown ? std::optional{0} : std::nullopt);
    }
}
