#include "platform/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/animation_event_receiver.h"
#include "platform/engine.h"
#include "platform/tintable.h"

namespace {

float* ColorChannel(Color& c, AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::ColorR:
      return &c.r;
    case AnimatedProperty::ColorG:
      return &c.g;
    case AnimatedProperty::ColorB:
      return &c.b;
    case AnimatedProperty::ColorA:
      return &c.a;
    default:
      return nullptr;
  }
}

float* TransformValue(Transform& t, AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::PositionX:
      return &t.localPosition.x;
    case AnimatedProperty::PositionY:
      return &t.localPosition.y;
    case AnimatedProperty::PositionZ:
      return &t.localPosition.z;
    case AnimatedProperty::ScaleX:
      return &t.localScale.x;
    case AnimatedProperty::ScaleY:
      return &t.localScale.y;
    case AnimatedProperty::Rotation:
      return &t.localRotation;
    default:
      return nullptr;
  }
}

// The target's tints, looked up again only when its components changed.
const ObjectVector<std::pair<Component*, Tintable*>>& Tints(AnimationTarget& bound,
                                                            const GameObject& target) {
  if (bound.tintsKnown && bound.tintsVersion == target.structureVersion()) return bound.tints;
  bound.tints.clear();
  for (const auto& c : target.components())
    if (auto* tint = dynamic_cast<Tintable*>(c.get())) bound.tints.emplace_back(c.get(), tint);
  bound.tintsVersion = target.structureVersion();
  bound.tintsKnown = true;
  return bound.tints;
}

// The property's value now; a colour reads from the first Tintable (white without one).
// `bound` is the track's target, nullptr for a value of the player's own transform.
float Read(AnimationTarget* bound, GameObject& target, AnimatedProperty property) {
  if (float* v = TransformValue(target.transform(), property)) return *v;
  Color c = Color::White();
  for (auto [component, tint] : Tints(*bound, target))
    if (!component->destroyRequested()) {
      c = tint->color();
      break;
    }
  return *ColorChannel(c, property);
}

// A colour goes to every Tintable of the target.
void Write(AnimationTarget* bound, GameObject& target, AnimatedProperty property, float value) {
  if (float* v = TransformValue(target.transform(), property)) {
    *v = value;
    return;
  }
  for (auto [component, tint] : Tints(*bound, target)) {
    if (component->destroyRequested()) continue;
    Color c = tint->color();
    *ColorChannel(c, property) = value;
    tint->SetColor(c);
  }
}

bool OfTransform(AnimatedProperty property) {
  Color probe;
  return ColorChannel(probe, property) == nullptr;
}

GameObject* Resolve(GameObject* root, const std::string& path) {
  GameObject* at = root;
  size_t begin = 0;
  while (at && begin < path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    std::string_view part(path.data() + begin, end - begin);
    GameObject* next = nullptr;
    for (GameObject* child : at->children())
      if (child->name == part) {
        next = child;
        break;
      }
    at = next;
    begin = end + 1;
  }
  return at;
}

// How often an event at clip time `at` happens while the unwrapped time runs
// over (from, to], or [from, to] when `includeFrom`.
int Occurrences(float at, float from, float to, float length, WrapMode mode, bool includeFrom) {
  auto inside = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
  bool repeats = length > 0 && (mode == WrapMode::Loop || mode == WrapMode::PingPong);
  if (!repeats) return inside(at) ? 1 : 0;
  float period = mode == WrapMode::Loop ? length : 2 * length;
  // A ping-pong clip passes every inner time twice per period: forward and back.
  float bases[2] = {at, 2 * length - at};
  int baseCount = mode == WrapMode::PingPong && at > 0 && at < length ? 2 : 1;
  int count = 0;
  for (int b = 0; b < baseCount; ++b) {
    float k = std::max(0.f, std::floor((from - bases[b]) / period));
    for (float t = bases[b] + k * period; t <= to && count < 100; t += period)
      if (inside(t)) ++count;
  }
  return count;
}

}  // namespace

AnimationState* Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return nullptr;
  if (defaultClip.empty()) defaultClip = clip->name;
  auto state = std::make_unique<AnimationState>(std::move(clip));
  AnimationState* raw = state.get();
  raw->playing_ = &playing_;
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->name() == raw->name()) {
      states_[i]->SetEnabled(false);
      raw->mark_ = states_[i]->mark_;
      states_[i] = std::move(state);
      if (i < kNear) near_[i] = raw;
      return raw;
    }
  if (states_.size() < AnimationPlaying::kMarked) raw->mark_ = uint64_t{1} << states_.size();
  if (states_.size() < kNear) near_[states_.size()] = raw;
  states_.push_back(std::move(state));
  return raw;
}

AnimationState* Animation::GetState(std::string_view name) const {
  // The first few from near_, beside the player's switches: a chip's clips
  // are found without a read of the state list.
  const size_t nearCount = std::min(states_.size(), kNear);
  for (size_t i = 0; i < nearCount; ++i)
    if (near_[i]->name() == name) return near_[i];
  for (size_t i = kNear; i < states_.size(); ++i)
    if (states_[i]->name() == name) return states_[i].get();
  return nullptr;
}

void Animation::StartState(AnimationState& state) {
  if (!state.enabled()) {
    state.SetEnabled(true);
    state.justStarted_ = true;
  }
  if (!state.bound_) Bind(state);
  WakeUpdates();
}

void Animation::StopState(AnimationState& state) {
  state.SetEnabled(false);
  state.time = 0;
  state.weight = 1;
  state.fadeRate_ = 0;
  state.justStarted_ = false;
}

void Animation::Bind(AnimationState& state) {
  state.targets_.clear();
  state.bound_ = true;
  const auto& tracks = state.clip().tracks;
  // A clip of the player's own transform alone (a chip's shrink and pulse)
  // binds to nothing: it is posed straight from the transform, and no chip
  // made from a template holds a copy of the same few pointers.
  state.ownTransformOnly_ = std::all_of(tracks.begin(), tracks.end(), [](const AnimationTrack& t) {
    return t.path.empty() && OfTransform(t.property);
  });
  if (state.ownTransformOnly_) return;
  state.targets_.reserve(tracks.size());
  for (size_t i = 0; i < tracks.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    AnimationTarget& target = state.targets_.emplace_back();
    // Tracks on one path come together (the axes of a scale, a colour beside
    // them): the path is walked once for them.
    if (i > 0 && track.path == tracks[i - 1].path) {
      const AnimationTarget& before = state.targets_[i - 1];
      target.object = before.object;
      target.alive = before.alive;
    } else {
      target.object = Resolve(gameObject(), track.path);
      if (target.object && target.object != gameObject()) target.alive = target.object->LifeToken();
    }
    if (target.object) target.field = TransformValue(target.object->transform(), track.property);
  }
}

bool Animation::Play() {
  return Play(defaultClip);
}

bool Animation::Play(std::string_view name) {
  AnimationState* chosen = GetState(name);
  if (!chosen) return false;
  // Only the playing ones are looked at: a chip's other clips stay unread.
  ForEachEnabled([&](AnimationState& state) {
    if (&state != chosen) StopState(state);
  });
  StartState(*chosen);
  chosen->weight = 1;
  chosen->fadeRate_ = 0;
  return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0) return Play(name);
  AnimationState* chosen = GetState(name);
  if (!chosen) return false;
  if (!chosen->enabled()) chosen->weight = 0;
  StartState(*chosen);
  for (auto& state : states_) {
    if (!state->enabled()) continue;
    state->fadeTarget_ = state.get() == chosen ? 1.f : 0.f;
    state->fadeRate_ = 1 / fadeLength;
  }
  return true;
}

void Animation::Stop() {
  for (auto& state : states_) StopState(*state);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) StopState(*state);
}

bool Animation::IsPlaying(std::string_view name) const {
  AnimationState* state = GetState(name);
  return state && state->enabled();
}

void Animation::Sample() {
  AnimationState* only = nullptr;
  int active = 0;
  ForEachEnabled([&](AnimationState& state) {
    if (state.weight > 0) {
      only = &state;
      ++active;
    }
  });
  if (active == 0) return;
  // A clip switched on by hand plays on from here.
  WakeUpdates();
  ForEachEnabled([&](AnimationState& state) {
    if (!state.bound_) Bind(state);
  });

  // One clip at full weight, the usual case: pose straight from it.
  if (active == 1 && only->weight >= 1) {
    const auto& tracks = only->clip().tracks;
    float t = only->SampleTime();
    float value = 0;
    if (only->ownTransformOnly_) {
      Transform& own = gameObject()->transform();
      for (size_t i = 0; i < tracks.size(); ++i) {
        if (i == 0 || !tracks[i].repeatsPrevious) value = tracks[i].curve.Evaluate(t);
        *TransformValue(own, tracks[i].property) = value;
      }
      return;
    }
    for (const AnimationTarget& bound : only->targets_) bound.Prefetch();
    for (size_t i = 0; i < tracks.size(); ++i) {
      if (i == 0 || !tracks[i].repeatsPrevious) value = tracks[i].curve.Evaluate(t);
      AnimationTarget& bound = only->targets_[i];
      GameObject* target = bound.get();
      if (!target) continue;
      if (bound.field)
        *bound.field = value;
      else
        Write(&bound, *target, tracks[i].property, value);
    }
    return;
  }

  // Several clips: a weighted mean; below a total weight of 1 the rest of the
  // pose is the value the property has now.
  blend_.clear();
  ForEachEnabled([&](AnimationState& state) {
    if (state.weight <= 0) return;
    const auto& tracks = state.clip().tracks;
    float t = state.SampleTime();
    for (size_t i = 0; i < tracks.size(); ++i) {
      AnimationTarget* bound = state.ownTransformOnly_ ? nullptr : &state.targets_[i];
      GameObject* target = bound ? bound->get() : gameObject();
      if (!target) continue;
      float value = tracks[i].curve.Evaluate(t);
      auto it = std::find_if(blend_.begin(), blend_.end(), [&](const Blend& b) {
        return b.target == target && b.property == tracks[i].property;
      });
      if (it == blend_.end())
        blend_.push_back({target, bound, tracks[i].property, value * state.weight, state.weight});
      else {
        it->sum += value * state.weight;
        it->weight += state.weight;
      }
    }
  });
  for (const Blend& b : blend_) {
    float value = b.weight >= 1 ? b.sum / b.weight
                                : Read(b.bound, *b.target, b.property) * (1 - b.weight) + b.sum;
    Write(b.bound, *b.target, b.property, value);
  }
}

bool Animation::Advance(AnimationState& state, float dt) {
  float from = state.time;
  state.time += dt * state.speed;
  bool ended = false;
  if (state.wrapMode == WrapMode::Once) {
    float l = state.length();
    if (state.speed >= 0 && state.time >= l) {
      state.time = l;
      ended = true;
    } else if (state.speed < 0 && state.time <= 0) {
      state.time = 0;
      ended = true;
    }
  }
  bool called = CollectCalls(state, std::min(from, state.time), std::max(from, state.time),
                             state.justStarted_);
  state.justStarted_ = false;
  if (state.fadeRate_ > 0) {
    float step = state.fadeRate_ * std::fabs(dt);
    float gap = state.fadeTarget_ - state.weight;
    if (std::fabs(gap) <= step) {
      state.weight = state.fadeTarget_;
      state.fadeRate_ = 0;
      if (state.weight <= 0) ended = true;
    } else {
      state.weight += gap > 0 ? step : -step;
    }
  }
  state.ended_ = ended;
  return called;
}

bool Animation::CollectCalls(const AnimationState& state, float from, float to, bool includeFrom) {
  const auto& events = state.clip().events;
  bool called = false;
  for (size_t i = 0; i < events.size(); ++i) {
    int n = Occurrences(events[i].time, from, to, state.length(), state.wrapMode, includeFrom);
    for (int k = 0; k < n; ++k) calls_.push_back({state.clip_, i});
    called |= n > 0;
  }
  return called;
}

void Animation::FetchAhead() const {
  for (uint64_t marks = playing_.marks & ((uint64_t{1} << kNear) - 1); marks != 0;
       marks &= marks - 1) {
    const char* at = reinterpret_cast<const char*>(near_[std::countr_zero(marks)]);
    __builtin_prefetch(at);
    __builtin_prefetch(at + sizeof(AnimationState) - 1);
  }
  __builtin_prefetch(&gameObject()->transform().localScale);
}

void Animation::Update() {
  // Nothing plays: out of the frame's walk until a clip starts.
  if (playing_.count == 0) {
    SleepUpdates();
    return;
  }
  // The one engine's clock: no walk through the object and the scene to it.
  const TimeState& clock = Engine::Current().time();
  float dt = updateMode == UpdateMode::RealTime ? clock.unscaledDeltaTime : clock.deltaTime;
  // States that ran to their end: bits of the marked ones, the rest listed in ended_.
  uint64_t endedMarks = 0;
  bool othersEnded = false;
  bool called = false;
  ForEachEnabled([&](AnimationState& state) {
    if (!state.targets_.empty()) __builtin_prefetch(state.targets_.data());
    called |= Advance(state, dt);
    if (!state.ended_) return;
    if (state.mark_) {
      endedMarks |= state.mark_;
      return;
    }
    if (!othersEnded) ended_.clear();
    othersEnded = true;
    ended_.push_back(&state);
  });
  // The last frame of a finished clip is shown before it stops.
  Sample();
  for (uint64_t marks = endedMarks; marks != 0; marks &= marks - 1) {
    size_t i = static_cast<size_t>(std::countr_zero(marks));
    StopState(i < kNear ? *near_[i] : *states_[i]);
  }
  if (othersEnded)
    for (AnimationState* state : ended_) StopState(*state);
  if (!called) return;
  decltype(calls_) calls;
  calls.swap(calls_);
  auto receivers = gameObject()->GetComponents<AnimationEventReceiver>();
  for (const PendingCall& call : calls) {
    const AnimationEvent& event = call.clip->events[call.event];
    for (AnimationEventReceiver* receiver : receivers)
      receiver->OnAnimationEvent(event.function, event.argument);
  }
}

void Animation::Start() {
  started_ = true;
  if (playAutomatically) Play();
}

void Animation::OnEnable() {
  if (started_ && playAutomatically && !isPlaying()) Play();
}
