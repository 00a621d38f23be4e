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

/// Those waiting at the door queue up in the order they will be sent, and only the one in front shows his empty
/// cart's label. Where workers meet on the lane, a later one carries his label over his head, or higher.
void FactoryNormal::ArrangeWorkers()
{
    std::vector<float> taken;
    int place = 0;
    for (UnitWorker* worker : m_listWorker) {
        if (!worker || !worker->IsActiveInHierarchy())
            continue;
        const bool isWaiting = !worker->GetIsWork();
        worker->StepToQueuePlace(isWaiting ? place : 0);
        if (isWaiting && place++ > 0) {
            worker->SetLabelSlot(std::nullopt);
            continue;
        }
        const auto isTaken = [&](int slot) {
            return std::ranges::any_of(
                taken, [&](float height) { return std::abs(height - worker->LabelHeight(slot)) < LabelsApart; });
        };
        int slot = 0;
        while (slot < HighestLabelSlot && isTaken(slot))
            ++slot;
        taken.push_back(worker->LabelHeight(slot));
        worker->SetLabelSlot(slot);
    }
}
