/*
 * Turns the activity of a node and the enabled flag of a component into hook calls, and keeps the
 * component's routines and the methods that clips call by name. `SyncActivity` compares the state
 * that should hold with the one last announced; the node calls it after a change of activity,
 * `SetEnabled` after a change of the flag. Routines start only on an active node and stay in
 * `m_routines` until swept or stopped. The registry maps names in templates to factories.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Wired.h"
#include "engine/scene/World.h"

#include <map>

namespace {

// The callback is taken by value, so that the coroutine itself holds it through the wait.
Routine CallAfter(double seconds, Callback<> callback)
{
    co_await Seconds(seconds);
    callback();
}

auto& Factories()
{
    // Built at the first call, so static initialisers in other files can register components in
    // whatever order they run.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

} // namespace

Component::~Component()
{
    StopAllRoutines();
}

void Component::SetActive(bool active)
{
    m_node->SetActive(active);
}

bool Component::IsActiveSelf() const
{
    return m_node->IsActiveSelf();
}

bool Component::IsActiveInHierarchy() const
{
    return m_node->IsActiveInHierarchy();
}

void Component::DestroyNode()
{
    m_node->Destroy();
}

void Component::SetEnabled(bool enabled)
{
    m_isEnabled = enabled;
    SyncActivity();
}

void Component::SyncActivity()
{
    // The flag is exchanged only on an active node, so a component created inactive still gets
    // `OnCreate` at its first activation, even when disabled.
    if (IsActiveInHierarchy() && !std::exchange(m_isCreated, true))
        OnCreate();

    // Worked out after `OnCreate`, which may have changed either condition. The flag is stored
    // before the hooks below, so a nested call from one of them does not send the same hook again.
    const bool shouldRun = m_isEnabled && IsActiveInHierarchy();
    if (std::exchange(m_isRunning, shouldRun) == shouldRun)
        return;
    if (!shouldRun) {
        OnDisable();
        return;
    }
    if (WantsFrames())
        Engine::Get().GetWorld().List(*this);
    OnEnable();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    RoutineHandle handle;
    ReplaceRoutine(handle, std::move(routine));
    return handle;
}

void Component::ReplaceRoutine(RoutineHandle& slot, Routine routine)
{
    // The old routine stops even when the node is inactive and the new one cannot start.
    slot.Stop();
    if (!IsActiveInHierarchy()) {
        Log::Debug("{} starts no routine while {} is inactive", TypeName(typeid(*this)), m_node->GetPath());
        return;
    }
    // Finished routines are cleared away only here, when the next one starts.
    std::erase_if(m_routines, [](const auto& running) { return running->isOver; });
    // A copy of the shared pointer, which keeps the routine alive if it calls `StopAllRoutines`
    // while it runs.
    const auto running = m_routines.emplace_back(std::make_shared<RunningRoutine>());
    running->Push(std::move(routine));
    // Filled first: the routine may replace itself before its first wait.
    slot = RoutineHandle(running);
    running->Resume();
}

void Component::StopAllRoutines()
{
    // The list is emptied first, so the loop walks its own copy whatever happens to `m_routines`
    // meanwhile.
    for (const auto& running : std::exchange(m_routines, {}))
        running->Stop();
}

RoutineHandle Component::After(double seconds, Callback<> callback)
{
    return StartRoutine(CallAfter(seconds, std::move(callback)));
}

void Component::ExposeToClips(std::string name, Callback<> method)
{
    // Exposing a name again replaces its earlier method.
    std::erase_if(m_exposed, [&](const Exposed& exposed) { return exposed.name == name; });
    m_exposed.push_back({std::move(name), std::move(method)});
}

bool Component::CallExposed(std::string_view name)
{
    const auto exposed = std::ranges::find(m_exposed, name, &Exposed::name);
    if (exposed == m_exposed.end())
        return false;
    // Called through a copy, since the method may expose others and so move or remove the entry it
    // came from.
    const Callback<> method = exposed->method;
    method();
    return true;
}

bool ComponentRegistry::Register(std::string_view name, Factory factory)
{
    // `emplace` does not overwrite: the first factory keeps the name, and a second gets false.
    return Factories().emplace(name, factory).second;
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name)
{
    const auto entry = Factories().find(name);
    return entry == Factories().end() ? nullptr : entry->second;
}

WiredBase::WiredBase(Component* owner, const char* id, Wiring wiring, const std::type_info& type)
    : m_id(id), m_wiring(wiring), m_type(type)
{
    // The owner stores a plain pointer, so this object must stay at its address while that list is
    // in use.
    owner->m_wired.push_back(this);
}
