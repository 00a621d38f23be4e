#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Clip;

/// What the cameras show in a frame: an animator whose node's drawn extent, or that of the nearest node above it that
/// declares one, lies wholly outside it keeps time without moving its nodes, and shows its pose once it comes into
/// sight.
struct AnimatorSight {
    static AnimatorSight Now();
    /// The nearest node at or above this one that declares a drawn extent; none when there is none.
    static const Node* Bounding(const Node& node);
    bool Shows(const Node& node) const { return ShowsBounded(Bounding(node)); }
    bool ShowsBounded(const Node* bounding) const;

    Affine farmToScreen, interfaceToScreen;
    Rect screen;
    bool isFarmDrawn = true;
    /// The same for two sights that show the same: it moves on when a camera, the screen or the farm's drawing does.
    std::uint64_t stamp = 0;
};

/// Plays clips on its node and the nodes below. A state is a clip's name; each layer plays one at a time.
/// It rests while disabled or inactive, and starts over from its first state when its node is activated again.
class Animator : public Component {
public:
    static constexpr int LayerCount = 4;
    using StateHash = std::int32_t;
    static StateHash Hash(std::string_view state);

    Animator();
    ~Animator() override;

    /// Plays the state from its start, or from a share of its length, on every layer that has a clip of that name.
    /// A state that no layer has is an error.
    void Play(std::string_view state, float normalizedTime = 0);
    void Play(StateHash state, float normalizedTime = 0);
    /// Does nothing when this layer lacks the state.
    void PlayOnLayer(StateHash state, int layer, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    bool IsPlaying(std::string_view state, int layer = 0) const;

    /// The pose scale that a node goes back to when the clips now playing leave it; none when they do not scale it.
    std::optional<Vec2> RestingScale(const Node& node) const;

    /// In seconds at speed 1. 0 when there is no such state.
    float StateLength(std::string_view state) const;
    float CurrentLength(int layer = 0) const;
    /// The share of the current state that has been played.
    float NormalizedTime(int layer = 0) const;

    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    void SetUnscaledTime(bool unscaled) { m_isUnscaled = unscaled; }
    /// Parameters steer the clips' transitions.
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    /// A clip replaces an earlier one of the same name and layer.
    void AddClip(std::shared_ptr<const Clip> clip);
    /// Logs every track whose target is missing.
    void CheckTargets();
    void Configure(const Attributes& attributes) override;

private:
    friend class World;
    struct State;
    struct Playback {
        State* state = nullptr;
        /// The state's clip, kept here so that stepping one out of sight reads nothing of its state.
        const Clip* clip = nullptr;
        float time = 0;
        std::uint32_t nextEvent = 0;
        /// Counts the starts, so that a step can tell when one of its events restarted the layer.
        unsigned starts = 0;
        /// When the unshown time was reached, among this animator's layers.
        unsigned unshownOrder = 0;
        bool isFinished = false;
        /// The time whose pose the tracks have yet to show.
        std::optional<float> unshownTime;
    };

    void OnEnable() override;
    void OnDisable() override;
    State* FindState(StateHash state, int layer) const;
    void Start(State& state, float normalizedTime);
    /// Notes whether a state now playing moves the node that the clips play on, after any change of state or binding.
    void NoteMovesRoot();
    void Step(const AnimatorSight& sight);
    /// Asks for the memory that stepping will read, one link of the chain at a time (0 to AskAheadStages - 1), so
    /// that a walk over many animators waits on several of them at once.
    static constexpr int AskAheadStages = 4;
    void AskAhead(int stage) const;
    /// Shows the pose at the time, or keeps it for later while out of sight.
    void Show(Playback& playback, float time);
    /// Applies every pose kept back, in the order that they were reached.
    void CatchUp();
    /// Drawing found it in sight.
    void ComeIntoSight();
    bool IsBehind() const { return m_isBehind; }
    bool IsMoving() const;
    std::span<Playback> UsedLayers() { return std::span(m_layers).first(m_layersUsed); }
    std::span<const Playback> UsedLayers() const { return std::span(m_layers).first(m_layersUsed); }
    void Advance(Playback& playback, float seconds);
    bool SendEvents(Playback& playback);
    bool CallUpward(std::string_view method);
    bool FollowTransitions(Playback& playback);

    // What every step reads comes first, up to the end of the layers, so that asking for it ahead fetches no more.
    float m_speed = 1;
    static constexpr int StepsBetweenSightChecks = 8;
    int m_stepsToSightCheck = 0;
    unsigned m_shownCount = 0;
    bool m_isUnscaled = false;
    bool m_isStepped = false;
    bool m_movesRoot = false;
    bool m_startsOver = true;
    bool m_isOutOfSight = false;
    bool m_isBehind = false;
    bool m_isListedBehind = false;
    /// No layer from this one on has ever played, so none of them is read: most animators play on the first alone.
    std::uint8_t m_layersUsed = 0;
    std::array<Playback, LayerCount> m_layers;

    std::vector<std::unique_ptr<State>> m_states;
    /// What finding a state compares, by the states' index: a change of state reads only the one that it finds.
    struct StateKey {
        StateHash hash;
        int layer;
    };
    std::vector<StateKey> m_stateKeys;
    std::vector<std::string> m_trueParameters;
    std::string m_firstState;
    /// What the last test that found it out of sight went by, so that drawing need not test it again while all of it
    /// is the same: the sight, the node that bounds it, that node's extent and its placement's count.
    struct Unseen {
        Ref<const Node> bounding;
        Vec2 extent{0};
        std::uint32_t revision = 0;
        std::uint64_t sight = 0;
    };
    Unseen m_unseen;
};
