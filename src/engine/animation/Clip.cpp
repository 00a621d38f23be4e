/*
 * Turns the XML of clips into shared, read-only data, and writes a track's value at a given time
 * to a node. Loading runs from the file through each clip and its children down to single keys,
 * logging errors at their source and dropping a track whole when one of its keys is bad. Apply
 * relies on what loading ensures: a track has a property and at least one key, and its keys never
 * go back in time.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Xml.h"

#include <fmt/core.h>

#include <cctype>
#include <ranges>

namespace {

using Kind = ClipProperty::Kind;

/// "step", or the name of an ease with a small first letter.
bool ParseEase(std::string_view word, std::optional<Ease>& ease)
{
    // An empty ease stands for a jump, so only the return value tells success from failure.
    if (word == "step") {
        ease.reset();
        return true;
    }
    // "inOutSine" is looked up as "InOutSine", while a word that already starts with a capital is
    // refused.
    if (word.empty() || !std::islower(static_cast<unsigned char>(word.front())))
        return false;
    std::string name(word);
    name.front() = static_cast<char>(std::toupper(name.front()));
    const auto parsed = ParseEnum<Ease>(name);
    // An unknown word leaves the ease as it was, so ParseKey can try any last word without losing
    // the track's default.
    ease = parsed ? parsed : ease;
    return parsed.has_value();
}

// Numbers that the kind does not use stay 0, so Apply can blend all four whatever the kind. Text
// that fails to parse falls through to the last branch, which yields false for it.
bool ParseKeyValue(std::string_view text, Kind kind, ClipValue& value)
{
    Vec2 pair{0};
    Color color;
    bool isOn = false;
    if (kind == Kind::Pair && ParseValue(text, pair))
        value.numbers = {pair.x, pair.y};
    else if (kind == Kind::Color && ParseValue(text, color))
        value.numbers = {color.r, color.g, color.b, color.a};
    else if (kind == Kind::Switch && ParseValue(text, isOn))
        value.numbers = {isOn ? 1.0f : 0.0f};
    else
        return kind == Kind::Sprite ? ParseValue(text, value.sprite)
                                    : kind == Kind::Number && ParseValue(text, value.numbers[0]);
    return true;
}

/// "time: value [ease]"
bool ParseKey(std::string_view text, Kind kind, Clip::Key& key)
{
    const std::size_t colon = text.find(':');
    if (colon == text.npos)
        return false;
    const auto time = SplitWords(text.substr(0, colon));
    auto words = SplitWords(text.substr(colon + 1));
    // The last word counts as an ease only if a value remains before it: "0.5: 10 inOutSine" gives
    // the value "10", while "0: 3 4" keeps both words as the value.
    if (words.size() > 1 && ParseEase(words.back(), key.ease))
        words.pop_back();
    // Switches and pictures cannot be blended, so they jump even when the key or the track names
    // an ease.
    if (kind == Kind::Switch || kind == Kind::Sprite)
        key.ease.reset();
    return time.size() == 1 && ParseValue(time[0], key.time) && !words.empty() &&
           ParseKeyValue({words.front().begin(), words.back().end()}, kind, key.value);
}

std::optional<Clip::Track> ReadTrack(const Attributes& attributes)
{
    Clip::Track track{.target = attributes.Get<std::string>("target", ""),
                      .property = ClipProperty::Find(attributes.Get<std::string>("property", "")),
                      .isOptional = attributes.Get("optional", false),
                      .source = attributes.Source()};
    const auto keys = attributes.Get<std::string>("keys", "");
    std::optional<Ease> ease;
    // After an unknown ease the track is still read, and its keys jump unless they name their own.
    if (!ParseEase(attributes.Get<std::string>("ease", "inOutSine"), ease))
        attributes.Error("ease", "there is no such ease");
    if (!track.property) {
        attributes.Error("property", "a track needs one of the properties that docs/engine.md lists");
        return std::nullopt;
    }
    for (const auto part : std::views::split(keys, ';')) {
        const std::string_view text(part.begin(), part.end());
        // Blank parts are skipped, so the keys may end with a semicolon.
        if (SplitWords(text).empty())
            continue;
        Clip::Key key{.ease = ease};
        // Two keys may share a time, which makes the value jump there; only going back in time is
        // refused.
        if (!ParseKey(text, track.property->kind, key) || (!track.keys.empty() && key.time < track.keys.back().time)) {
            attributes.Error("keys",
                             fmt::format("\"{}\" is no key: write \"time: value [ease]\", in order of time", text));
            return std::nullopt;
        }
        track.keys.push_back(std::move(key));
    }
    if (track.keys.empty()) {
        attributes.Error("keys", "a track needs keys");
        return std::nullopt;
    }
    return track;
}

void ReadChild(Clip& clip, const XmlElement& child)
{
    const Attributes attributes(child.attributes, child.source);
    if (child.tag == "Track") {
        if (auto track = ReadTrack(attributes))
            clip.tracks.push_back(std::move(*track));
    } else if (child.tag == "Event") {
        clip.events.push_back({attributes.Get("time", 0.0f), attributes.Get<std::string>("call", ""),
                               attributes.Get("optional", false), child.source});
    } else if (child.tag == "Transition") {
        clip.transitions.push_back({attributes.Get<std::string>("when", ""), attributes.Get("is", true),
                                    attributes.Get("atEnd", false), attributes.Get<std::string>("to", "")});
    } else {
        child.source.Error("a clip holds only <Track>, <Event> and <Transition>");
        return;
    }
    attributes.ReportUnread();
}

} // namespace

void Clip::Track::Apply(Node& node, float time, std::uint32_t& nextIndex) const
{
    // The first key later than the time, where it was found last if it is still there.
    const std::size_t count = keys.size();
    const std::size_t hint = nextIndex;
    // This accepts the hint only where the search would land too. With keys at 0, 1 and 2, a hint
    // of 2 holds for time 1.5, but after a return to 0.2 it fails and the search gives 1.
    const bool isHintRight =
        hint <= count && (hint == 0 || keys[hint - 1].time <= time) && (hint == count || time < keys[hint].time);
    const auto next = isHintRight ? keys.begin() + static_cast<std::ptrdiff_t>(hint)
                                  : std::ranges::upper_bound(keys, time, {}, &Key::time);
    nextIndex = static_cast<std::uint32_t>(next - keys.begin());
    // The ease belongs to the stretch that leads up to its key. Before the first key the first
    // value holds, after the last key the last one does, and a key without an ease leaves the
    // previous value standing until its time.
    if (next == keys.begin() || next == keys.end() || !next->ease) {
        property->write(node, (next == keys.begin() ? next : next - 1)->value);
        return;
    }
    const Key& last = *(next - 1);
    // The next key is strictly later than the time and the last one is not, so the divisor is
    // above zero even where keys share a time.
    const float share = Evaluate(*next->ease, (time - last.time) / (next->time - last.time));
    ClipValue value;
    for (std::size_t i = 0; i < value.numbers.size(); ++i)
        value.numbers[i] = Lerp(last.value.numbers[i], next->value.numbers[i], share);
    property->write(node, value);
}

std::shared_ptr<const Clip> Clip::Read(const XmlElement& element)
{
    const auto clip = std::make_shared<Clip>();
    clip->source = element.source;
    for (const XmlElement& child : element.children)
        ReadChild(*clip, child);
    // Events at the same time keep their order in the file, and the last element is then the
    // latest, as the length checks below need.
    std::ranges::stable_sort(clip->events, {}, &Event::time);
    for (const Track& track : clip->tracks)
        clip->length = std::max(clip->length, track.keys.back().time);
    if (!clip->events.empty())
        clip->length = std::max(clip->length, clip->events.back().time);

    const Attributes attributes(element.attributes, element.source);
    if (!attributes.Read("name", clip->name))
        element.source.Error("a clip needs a name");
    // Read after the length was worked out from keys and events, so that a written length takes
    // precedence, even a shorter one.
    attributes.Read("length", clip->length);
    attributes.Read("loop", clip->loops);
    attributes.Read("next", clip->next);
    attributes.Read("layer", clip->layer);
    attributes.ReportUnread();

    if (clip->layer < 0 || clip->layer >= Animator::LayerCount) {
        element.source.Error(fmt::format("layers count from 0 to {}", Animator::LayerCount - 1));
        // The layer indexes an animator's fixed array, so a clip with a bad one is kept on the
        // first layer.
        clip->layer = 0;
    }
    if (!clip->events.empty() && clip->events.back().time > clip->length)
        clip->events.back().source.Error("this event lies past the clip's end");
    // A clip without length has nothing to repeat, so it counts as not looping.
    clip->loops = clip->loops && clip->length > 0;
    return clip;
}

std::vector<std::shared_ptr<const Clip>> Clip::LoadFile(std::string_view path)
{
    // The cache outlives the call, so later requests for a path share the same clips instead of
    // parsing again.
    static ResourceCache<std::vector<std::shared_ptr<const Clip>>> cache;
    return cache.Get(path, [path] {
        std::vector<std::shared_ptr<const Clip>> clips;
        if (const auto file = XmlElement::Load(path, ".anim"))
            for (const XmlElement& element : file->children)
                clips.push_back(Read(element));
        return clips;
    });
}
