/*
 * Keeps a single armed name with its hook in one static, which Reach compares, empties and then
 * runs.
 */
#include "engine/base/FaultPoint.h"

#include <utility>

namespace {

struct Armed {
    std::string name;
    std::function<void()> hook;
};

Armed& Current()
{
    static Armed armed;
    return armed;
}

} // namespace

void FaultPoint::Reach(std::string_view name)
{
    if (Current().name.empty() || Current().name != name)
        return;
    // Both are cleared before the call, so a hook may arm another point, or reach this one again,
    // without being run twice or having its new setting erased.
    const std::function<void()> hook = std::exchange(Current().hook, {});
    Current().name.clear();
    if (hook)
        hook();
}

void FaultPoint::Arm(std::string name, std::function<void()> hook)
{
    Current() = {std::move(name), std::move(hook)};
}

void FaultPoint::Disarm()
{
    Current() = {};
}

const std::string& FaultPoint::Armed()
{
    return Current().name;
}
