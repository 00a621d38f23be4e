#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/animation/Clip.h"
#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Animator);

namespace {

/// A copy of a list, in room of its own while it is short.
template <class Item, std::size_t Room = 12>
class SmallCopy {
public:
    /// Of none when null.
    explicit SmallCopy(const std::vector<Item>* items)
    {
        if (!items)
            return;
        if (items->size() <= Room) {
            std::ranges::copy(*items, m_room.begin());
            m_items = {m_room.data(), items->size()};
        } else {
            m_spill = *items;
            m_items = m_spill;
        }
    }
    SmallCopy(const SmallCopy&) = delete;
    SmallCopy& operator=(const SmallCopy&) = delete;

    std::span<const Item> operator*() const { return m_items; }

private:
    std::array<Item, Room> m_room{};
    std::vector<Item> m_spill;
    std::span<const Item> m_items;
};

} // namespace

/// A clip, tied to the nodes of one animator.
struct Animator::State {
    /// What every step reads, kept small and apart from what only a change of state reads.
    struct Binding {
        const Clip::Track* track;
        Ref<Node> node;
        /// Where the track last found the key after its time.
        mutable std::uint32_t nextKey = 0;
    };

    void Bind(Node& root)
    {
        if (isBound && std::ranges::all_of(bindings, [](const Binding& binding) { return binding.node.Get(); }))
            return;
        isBound = true;
        movesRoot = false;
        bindings.clear();
        for (const Clip::Track& track : clip->tracks) {
            Node* node = track.target.empty() ? &root : root.Find(track.target);
            if (node && track.property->Suits(*node)) {
                bindings.push_back({&track, node});
                movesRoot = movesRoot || node == &root;
            } else if (!track.isOptional)
                track.source.Error(fmt::format("{} has no \"{}\" with a {} to animate", root.GetPath(), track.target,
                                               track.property->name));
        }
        rests.assign(bindings.size(), ClipValue{});
    }

    /// Undoes what the earlier state changed, except where this one carries on, and notes what to undo later.
    void TakeOver(State* earlier)
    {
        const auto sameAs = [](const Binding& one) {
            return [&one](const Binding& other) {
                return one.track->property == other.track->property && one.node.Get() == other.node.Get();
            };
        };
        // Undoing runs hooks, which may bind either state anew, so it goes by a copy; one of a clip's usual size
        // stays on the stack, since every change of state comes here.
        const SmallCopy<Binding> undoneCopy(earlier ? &earlier->bindings : nullptr);
        const SmallCopy<ClipValue> undoneRestsCopy(earlier ? &earlier->rests : nullptr);
        const std::span<const Binding> undone = *undoneCopy;
        const std::span<const ClipValue> undoneRests = *undoneRestsCopy;
        for (std::size_t i = 0; i < undone.size(); ++i)
            if (undone[i].node && std::ranges::none_of(bindings, sameAs(undone[i])))
                undone[i].track->property->write(*undone[i].node, undoneRests[i]);
        rests.resize(bindings.size());
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            const auto carried = std::ranges::find_if(undone, sameAs(bindings[i]));
            rests[i] = carried != undone.end() ? undoneRests[carried - undone.begin()]
                                               : bindings[i].track->property->read(*bindings[i].node);
        }
    }

    // By index: activating a node runs hooks, which may bind this state anew.
    void Apply(float time) const
    {
        for (std::size_t i = 0; i < bindings.size(); ++i)
            if (Node* node = bindings[i].node)
                bindings[i].track->Apply(*node, time, bindings[i].nextKey);
    }

    std::shared_ptr<const Clip> clip;
    StateHash hash = 0;
    std::vector<Binding> bindings;
    /// What each binding's property goes back to when the state is left, by the bindings' index.
    std::vector<ClipValue> rests;
    bool isBound = false;
    /// Where that node declares the drawn extent, its place decides whether it can be seen, so it is never held back.
    bool movesRoot = false;
};

AnimatorSight AnimatorSight::Now()
{
    const Camera* camera = Camera::Main();
    AnimatorSight sight{View::Of(Layer::Farm).WorldToScreenMatrix(),
                        View::Of(Layer::Interface).WorldToScreenMatrix(),
                        {{0, 0}, Engine::Get().GetDisplay().CanvasSize()},
                        !camera || camera->IsDrawing()};
    static AnimatorSight last;
    const auto same = [](const Affine& a, const Affine& b) {
        return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
    };
    if (!same(sight.farmToScreen, last.farmToScreen) || !same(sight.interfaceToScreen, last.interfaceToScreen) ||
        sight.screen != last.screen || sight.isFarmDrawn != last.isFarmDrawn) {
        sight.stamp = last.stamp + 1;
        last = sight;
    }
    sight.stamp = last.stamp;
    return sight;
}

const Node* AnimatorSight::Bounding(const Node& node)
{
    const Node* bounding = &node;
    while (bounding && !bounding->GetDrawnExtent())
        bounding = bounding->GetParent();
    return bounding;
}

bool AnimatorSight::ShowsBounded(const Node* bounding) const
{
    // Drawing passes by the whole branch below a node whose drawn extent is off screen, so the nearest such node at
    // or above this one decides.
    if (!bounding)
        return true;
    const Vec2 extent = *bounding->GetDrawnExtent();
    const Layer layer = bounding->GetLayer();
    if (layer == Layer::Farm && !isFarmDrawn)
        return false;
    // A unit's margin, so that no rounding hides what drawing would show.
    constexpr Vec2 Margin{1, 1};
    const Affine toScreen = (layer == Layer::Farm ? farmToScreen : interfaceToScreen) * bounding->LocalToWorld();
    const Rect box = toScreen.Bounds({extent * -0.5f, extent * 0.5f});
    return box.Overlaps({screen.min - Margin, screen.max + Margin}) || !(std::abs(toScreen.Determinant()) > 0);
}

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::StateHash Animator::Hash(std::string_view state)
{
    // FNV-1a
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter : state)
        hash = (hash ^ letter) * 16777619u;
    return static_cast<StateHash>(hash);
}

void Animator::Configure(const Attributes& attributes)
{
    for (const std::string& path : attributes.Get("clips", std::vector<std::string>{})) {
        const auto clips = Clip::LoadFile(path);
        if (clips.empty())
            attributes.Error("clips", fmt::format("{}.anim is missing or holds no clips", path));
        for (const auto& clip : clips)
            AddClip(clip);
    }
    attributes.Read("play", m_firstState);
    attributes.Read("speed", m_speed);
    attributes.Read("unscaled", m_isUnscaled);
}

void Animator::AddClip(std::shared_ptr<const Clip> clip)
{
    // The replaced state stays, since a layer may be playing it; lookups start from the back.
    const StateHash hash = Hash(clip->name);
    m_stateKeys.push_back({hash, clip->layer});
    m_states.push_back(std::make_unique<State>(State{std::move(clip), hash}));
}

Animator::State* Animator::FindState(StateHash hash, int layer) const
{
    for (std::size_t i = m_stateKeys.size(); i-- > 0;)
        if (m_stateKeys[i].hash == hash && m_stateKeys[i].layer == layer)
            return m_states[i].get();
    return nullptr;
}

void Animator::CheckTargets()
{
    for (const auto& state : m_states) {
        const Clip& clip = *state->clip;
        if (FindState(state->hash, clip.layer) != state.get())
            continue;
        state->Bind(*GetNode());
        NoteMovesRoot();
        const auto checkFollower = [&](const std::string& name) {
            if (!FindState(Hash(name), clip.layer))
                clip.source.Error(fmt::format("{} has no state \"{}\" to go on to", GetNode()->GetPath(), name));
        };
        if (!clip.next.empty())
            checkFollower(clip.next);
        for (const Clip::Transition& transition : clip.transitions)
            checkFollower(transition.state);
    }
}

bool Animator::HasState(std::string_view state) const
{
    // By hash first, so that only a state that may be the one is read.
    const StateHash hash = Hash(state);
    for (std::size_t i = 0; i < m_stateKeys.size(); ++i)
        if (m_stateKeys[i].hash == hash && m_states[i]->clip->name == state)
            return true;
    return false;
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    if (HasState(state))
        Play(Hash(state), normalizedTime);
    else
        Log::Error("{} has no clip \"{}\"", GetNode()->GetPath(), state);
}

void Animator::Play(StateHash state, float normalizedTime)
{
    if (std::ranges::none_of(m_stateKeys, [state](const StateKey& key) { return key.hash == state; }))
        Log::Error("{} has no clip whose name hashes to {}", GetNode()->GetPath(), state);
    for (int layer = 0; layer < LayerCount; ++layer)
        PlayOnLayer(state, layer, normalizedTime);
}

void Animator::PlayOnLayer(StateHash state, int layer, float normalizedTime)
{
    if (State* found = FindState(state, layer))
        Start(*found, normalizedTime);
}

void Animator::Start(State& state, float normalizedTime)
{
    const Clip& clip = *state.clip;
    Playback& playback = m_layers[clip.layer];
    m_layersUsed = std::max(m_layersUsed, static_cast<std::uint8_t>(clip.layer + 1));
    State* earlier = playback.state;
    const float time = Clamp01(normalizedTime) * clip.length;
    const auto firstEvent = std::ranges::lower_bound(clip.events, time, {}, &Clip::Event::time);
    if (m_isBehind)
        CatchUp();
    playback = {&state, &clip, time, static_cast<std::uint32_t>(firstEvent - clip.events.begin()), playback.starts + 1};
    m_startsOver = false;

    state.Bind(*GetNode());
    NoteMovesRoot();
    state.TakeOver(earlier);
    if (IsEnabled())
        state.Apply(time);
    Engine::Get().GetWorld().List(*this);
}

bool Animator::IsPlaying(std::string_view state, int layer) const
{
    const State* current = m_layers.at(layer).state;
    return current && current->clip->name == state;
}

float Animator::StateLength(std::string_view state) const
{
    for (int layer = 0; layer < LayerCount; ++layer)
        if (const State* found = FindState(Hash(state), layer))
            return found->clip->length;
    return 0;
}

float Animator::CurrentLength(int layer) const
{
    const State* current = m_layers.at(layer).state;
    return current ? current->clip->length : 0;
}

float Animator::NormalizedTime(int layer) const
{
    const float length = CurrentLength(layer);
    return length > 0 ? m_layers.at(layer).time / length : 1;
}

void Animator::SetBool(std::string_view parameter, bool value)
{
    std::erase(m_trueParameters, parameter);
    if (value)
        m_trueParameters.emplace_back(parameter);
    Engine::Get().GetWorld().List(*this);
}

bool Animator::GetBool(std::string_view parameter) const
{
    return std::ranges::find(m_trueParameters, parameter) != m_trueParameters.end();
}

void Animator::OnEnable()
{
    Engine::Get().GetWorld().List(*this);
    if (!std::exchange(m_startsOver, false))
        return;
    if (m_firstState.empty() && HasState("Idle")) {
        Play("Idle");
    } else if (!m_firstState.empty() && m_firstState != "none") {
        Play(m_firstState);
    } else {
        if (m_isBehind)
            CatchUp();
        for (Playback& playback : UsedLayers()) {
            State* earlier = playback.state;
            playback = {.starts = playback.starts + 1};
            NoteMovesRoot();
            State{}.TakeOver(earlier);
        }
    }
}

void Animator::OnDisable()
{
    m_startsOver = !IsActiveInHierarchy();
}

std::optional<Vec2> Animator::RestingScale(const Node& node) const
{
    for (const Playback& playback : UsedLayers()) {
        if (!playback.state || playback.isFinished)
            continue;
        const State& state = *playback.state;
        for (std::size_t i = 0; i < state.bindings.size(); ++i) {
            if (state.bindings[i].node.Get() == &node && state.bindings[i].track->property->name == "scale")
                return Vec2{state.rests[i].numbers[0], state.rests[i].numbers[1]};
        }
    }
    return std::nullopt;
}

void Animator::NoteMovesRoot()
{
    m_movesRoot = std::ranges::any_of(
        UsedLayers(), [](const Playback& playback) { return playback.state && playback.state->movesRoot; });
}

bool Animator::IsMoving() const
{
    return std::ranges::any_of(UsedLayers(),
                               [](const Playback& playback) { return playback.state && !playback.isFinished; });
}

void Animator::Step(const AnimatorSight& sight)
{
    // One held back stays so until drawing finds it in sight and shows its pose; one in sight looks again only now
    // and then, since moving it while unseen changes nothing drawn.
    if (m_movesRoot && GetNode()->GetDrawnExtent()) {
        m_isOutOfSight = false;
        if (m_isBehind)
            CatchUp();
    } else if (!m_isBehind && m_stepsToSightCheck-- == 0) {
        m_stepsToSightCheck = StepsBetweenSightChecks;
        m_isOutOfSight = !sight.Shows(*GetNode());
    }
    const float seconds = (m_isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * std::max(m_speed, 0.0f);
    for (Playback& playback : UsedLayers()) {
        if (!playback.state || !IsActiveAndEnabled() || FollowTransitions(playback))
            continue;
        if (!playback.isFinished)
            Advance(playback, seconds);
    }
}

void Animator::AskAhead(int stage) const
{
    const auto askFor = [](const void* address, std::size_t size) {
        for (std::size_t offset = 0; offset < size; offset += 64)
            __builtin_prefetch(static_cast<const char*>(address) + offset);
    };
    if (stage == 0) {
        // A step reads the component's flags and node, the fields after them and the first layer; the rest only a
        // change of state or a lookup reads.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
        constexpr std::size_t Stepped = offsetof(Animator, m_layers) + sizeof(Playback);
        static_assert(Stepped <= 3 * 64 && offsetof(Animator, m_speed) < offsetof(Animator, m_layers) &&
                          offsetof(Animator, m_layersUsed) < offsetof(Animator, m_layers) &&
                          offsetof(Animator, m_isBehind) < offsetof(Animator, m_layers),
                      "what a step reads has grown past the lines that are asked for ahead");
#pragma GCC diagnostic pop
        Prefetch(this, Stepped);
        return;
    }
    if (stage == 1 && m_layersUsed > 1)
        Prefetch(&m_layers[1], (m_layersUsed - 1) * sizeof(Playback));
    // One out of sight shows no pose, so it reads no more than its playbacks.
    if (m_isOutOfSight)
        return;
    for (const Playback& playback : UsedLayers()) {
        const State* state = playback.state;
        if (!state || playback.isFinished)
            continue;
        if (stage == 1) {
            askFor(state, sizeof *state);
        } else if (stage == 2) {
            askFor(state->bindings.data(), state->bindings.size() * sizeof(State::Binding));
        } else {
            // What a clip writes of a node lies in its first four lines. A node's tracks mostly follow each other.
            const Node* last = nullptr;
            for (const State::Binding& binding : state->bindings)
                if (const Node* node = binding.node; node && node != std::exchange(last, node))
                    askFor(node, 4 * 64);
        }
    }
}

void Animator::Advance(Playback& playback, float seconds)
{
    const Clip& clip = *playback.clip;
    const unsigned starts = playback.starts;
    const float time = playback.time + seconds;
    const bool reachesEnd = time >= clip.length;
    const float wrapped = reachesEnd && clip.loops ? std::fmod(time, clip.length) : std::min(time, clip.length);

    playback.time = std::min(time, clip.length);
    Show(playback, wrapped);
    if (playback.starts != starts || !SendEvents(playback) || !reachesEnd || FollowTransitions(playback))
        return;

    if (clip.loops) {
        playback.time = wrapped;
        playback.nextEvent = 0;
    } else if (State* next = clip.next.empty() ? nullptr : FindState(Hash(clip.next), clip.layer)) {
        Start(*next, 0);
    } else {
        playback.isFinished = true;
    }
}

void Animator::Show(Playback& playback, float time)
{
    if (!m_isOutOfSight) {
        playback.state->Apply(time);
        return;
    }
    playback.unshownTime = time;
    playback.unshownOrder = ++m_shownCount;
    m_isBehind = true;
    Engine::Get().GetWorld().ListBehind(*this);
}

void Animator::CatchUp()
{
    m_isBehind = false;
    // The earliest first, so that where two layers move the same thing the later one wins, as it did in its frame.
    while (true) {
        Playback* earliest = nullptr;
        for (Playback& playback : UsedLayers())
            if (playback.state && playback.unshownTime && (!earliest || playback.unshownOrder < earliest->unshownOrder))
                earliest = &playback;
        if (!earliest)
            return;
        earliest->state->Apply(*std::exchange(earliest->unshownTime, std::nullopt));
    }
}

void Animator::ComeIntoSight()
{
    m_isOutOfSight = false;
    m_stepsToSightCheck = StepsBetweenSightChecks;
    CatchUp();
}

/// False when a method that it called restarted or stopped the playback.
bool Animator::SendEvents(Playback& playback)
{
    const auto& events = playback.clip->events;
    const unsigned starts = playback.starts;
    while (playback.nextEvent < events.size() && events[playback.nextEvent].time <= playback.time) {
        const Clip::Event& event = events[playback.nextEvent++];
        if (!CallUpward(event.method) && !event.isOptional)
            event.source.Error(fmt::format("nothing at or above {} exposes {}", GetNode()->GetPath(), event.method));
        if (playback.starts != starts || !IsActiveAndEnabled())
            return false;
    }
    return true;
}

bool Animator::CallUpward(std::string_view method)
{
    for (Node* node = GetNode(); node; node = node->GetParent())
        for (const auto& component : node->Components())
            if (component->CallExposed(method))
                return true;
    return false;
}

bool Animator::FollowTransitions(Playback& playback)
{
    const Clip& clip = *playback.clip;
    for (const Clip::Transition& transition : clip.transitions) {
        const bool isDue = !transition.waitsForEnd || playback.time >= clip.length;
        if (isDue && GetBool(transition.parameter) == transition.value) {
            PlayOnLayer(Hash(transition.state), clip.layer);
            return true;
        }
    }
    return false;
}
