/*
 * Records a play's input and frame times, stores them as a JSON file and feeds them back to the
 * game. RecordingBackend wraps a real backend and fills a Replay while the game runs: PollInput
 * adds changed snapshots and Present adds frame times. Write and Read carry the Replay through the
 * file, and ReplayBackend then answers each poll from the recorded inputs. Both backends number
 * frames by counting calls, so a recording and its replay line up only if the game polls once per
 * frame.
 */
#include "sim/replay.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "screens/ui_assistant.h"
#include "session/session_assistant.h"

namespace {

using nlohmann::json;

// Read refuses a file whose kind or format differs from these two values.
constexpr const char* kKind = "Sugar Seeds replay";
constexpr int kFormat = 1;

// The save's entries a run reads when it starts.
const char* const kSaveKeys[] = {"Profile_name",
                                 "Profile_current_level",
                                 "Profile_last_save",
                                 "Profile_next_live_time",
                                 "Profile_inventory",
                                 "Profile_score",
                                 "FirstPass",
                                 "Rated",
                                 "Mute"};

// Packs the flags into one number with flag i at bit i: true, false, true gives 5. The array must
// be short enough for its bits to fit in an int.
template <size_t N>
int Mask(const std::array<bool, N>& bits) {
  int mask = 0;
  for (size_t i = 0; i < N; ++i) mask |= bits[i] ? 1 << i : 0;
  return mask;
}

template <size_t N>
void Unmask(int mask, std::array<bool, N>& bits) {
  for (size_t i = 0; i < N; ++i) bits[i] = (mask >> i) & 1;
}

// Leaves out whatever is zero or empty, so a snapshot with nothing pressed holds just the frame
// and the mouse position. FromJson has to fall back to the same zero for each key left out here.
json ToJson(int frame, const InputSnapshot& s) {
  json j{{"frame", frame}, {"mouse", {s.mousePosition.x, s.mousePosition.y}}};
  if (int m = Mask(s.mouseDown)) j["down"] = m;
  if (int m = Mask(s.mouseHeld)) j["held"] = m;
  if (int m = Mask(s.mouseUp)) j["up"] = m;
  if (s.mouseWheel != 0) j["wheel"] = s.mouseWheel;
  if (int m = Mask(s.keyDown)) j["keyDown"] = m;
  if (int m = Mask(s.keyHeld)) j["keyHeld"] = m;
  if (int m = Mask(s.keyUp)) j["keyUp"] = m;
  for (const Touch& t : s.touches)
    j["touches"].push_back({t.fingerId, t.position.x, t.position.y, t.deltaPosition.x,
                            t.deltaPosition.y, static_cast<int>(t.phase)});
  return j;
}

std::pair<int, InputSnapshot> FromJson(const json& j) {
  InputSnapshot s;
  s.mousePosition = {j.at("mouse").at(0).get<float>(), j.at("mouse").at(1).get<float>()};
  Unmask(j.value("down", 0), s.mouseDown);
  Unmask(j.value("held", 0), s.mouseHeld);
  Unmask(j.value("up", 0), s.mouseUp);
  s.mouseWheel = j.value("wheel", 0.f);
  Unmask(j.value("keyDown", 0), s.keyDown);
  Unmask(j.value("keyHeld", 0), s.keyHeld);
  Unmask(j.value("keyUp", 0), s.keyUp);
  if (j.contains("touches"))
    for (const json& t : j.at("touches")) {
      Touch touch;
      touch.fingerId = t.at(0).get<int>();
      touch.position = {t.at(1).get<float>(), t.at(2).get<float>()};
      touch.deltaPosition = {t.at(3).get<float>(), t.at(4).get<float>()};
      // Checked before the cast, so that no value outside the enum gets into a Touch. This is a
      // standard exception rather than a JSON one, which is why Read has a second catch.
      const int phase = t.at(5).get<int>();
      if (phase < 0 || phase > static_cast<int>(TouchPhase::Canceled))
        throw std::out_of_range("a touch phase " + std::to_string(phase));
      touch.phase = static_cast<TouchPhase>(phase);
      s.touches.push_back(touch);
    }
  return {j.at("frame").get<int>(), s};
}

}  // namespace

// Compares exactly, floats included, since RecordingBackend drops a snapshot that equals the last
// one. The same touches in another order count as a difference.
bool SameInput(const InputSnapshot& a, const InputSnapshot& b) {
  if (a.touches.size() != b.touches.size()) return false;
  for (size_t i = 0; i < a.touches.size(); ++i) {
    const Touch& s = a.touches[i];
    const Touch& t = b.touches[i];
    if (s.fingerId != t.fingerId || !(s.position == t.position) ||
        !(s.deltaPosition == t.deltaPosition) || s.phase != t.phase)
      return false;
  }
  return a.mouseDown == b.mouseDown && a.mouseHeld == b.mouseHeld && a.mouseUp == b.mouseUp &&
         a.mousePosition == b.mousePosition && a.mouseWheel == b.mouseWheel &&
         a.keyDown == b.keyDown && a.keyHeld == b.keyHeld && a.keyUp == b.keyUp;
}

int Replay::FrameCount() const {
  int frames = 0;
  for (const auto& [count, seconds] : frameTimes) frames += count;
  return frames;
}

// Walks the runs, taking each one's length off the frame number. With runs of 3 and 2 frames,
// frame 4 becomes 1 in the second run. A frame past the end gets the last run's time, and with no
// runs at all the answer is 1/60 s.
float Replay::FrameTime(int frame) const {
  for (const auto& [count, seconds] : frameTimes) {
    if (frame < count) return seconds;
    frame -= count;
  }
  return frameTimes.empty() ? 1.f / 60.f : frameTimes.back().second;
}

// Equal neighbouring times share one run, so a play at a fixed step needs a single entry. Only
// exactly equal times merge, so no frame's time is altered.
void Replay::AddFrame(float seconds) {
  if (!frameTimes.empty() && frameTimes.back().second == seconds)
    ++frameTimes.back().first;
  else
    frameTimes.emplace_back(1, seconds);
}

void Replay::Write(const std::filesystem::path& file) const {
  json j{{"kind", kKind},
         {"format", kFormat},
         {"version", version},
         {"seed", seed},
         {"level", level},
         {"size", {width, height}},
         {"houseAdverts", houseAdverts},
         {"clockMicros", clockMicros},
         {"utcOffsetSeconds", utcOffsetSeconds}};
  j["save"] = json::object();
  // Each entry is stored under its own JSON type, because Read tells strings from integers by that
  // type.
  for (const auto& [key, value] : save)
    std::visit([&, k = key](const auto& v) { j["save"][k] = v; }, value);
  j["frameTimes"] = json::array();
  for (const auto& [count, seconds] : frameTimes) j["frameTimes"].push_back({count, seconds});
  j["inputs"] = json::array();
  for (const auto& [frame, snapshot] : inputs) j["inputs"].push_back(ToJson(frame, snapshot));
  j["end"] = {
      {"frames", end.frames}, {"score", end.score}, {"moves", end.moves}, {"page", end.page}};
  std::ofstream out(file, std::ios::trunc);
  out << j.dump(1) << "\n";
  // Buffered output may fail only when it is flushed, so the stream is tested after this.
  out.flush();
  if (!out) throw ReplayError("cannot write the replay " + file.string());
}

// Lets a caller find out before a play whether its replay can be saved. Opening in append mode
// leaves the contents of an existing file untouched.
void Replay::CheckWritable(const std::filesystem::path& file) {
  // Has to be asked before the open below, which creates a missing file; only a file created by
  // this test is removed again.
  const bool existed = std::filesystem::exists(file);
  const bool ok = static_cast<bool>(std::ofstream(file, std::ios::app));
  std::error_code ignored;
  if (!existed) std::filesystem::remove(file, ignored);
  if (!ok) throw ReplayError("cannot write the replay " + file.string());
}

Replay Replay::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ReplayError("cannot read the replay " + file.string());
  json j;
  try {
    j = json::parse(in);
  } catch (const json::exception& e) {
    throw ReplayError(file.string() + " is not a replay: " + e.what());
  }
  // The object check comes first because value() throws on any other JSON type.
  if (!j.is_object() || j.value("kind", "") != kKind)
    throw ReplayError(file.string() + " is not a Sugar Seeds replay");
  Replay r;
  try {
    // Format and version are checked before the remaining fields, so a replay from another version
    // is reported as such and not as damaged.
    if (j.at("format").get<int>() != kFormat)
      throw ReplayError(file.string() + " has replay format " + j.at("format").dump() +
                        "; this game reads format " + std::to_string(kFormat));
    r.version = j.at("version").get<std::string>();
    if (r.version != kGameVersion)
      throw ReplayError(file.string() + " was recorded by version " + r.version +
                        " of the game; this is version " + kGameVersion +
                        ", which cannot replay it");
    r.seed = j.at("seed").get<uint64_t>();
    r.level = j.at("level").get<int>();
    r.width = j.at("size").at(0).get<int>();
    r.height = j.at("size").at(1).get<int>();
    r.houseAdverts = j.at("houseAdverts").get<bool>();
    r.clockMicros = j.at("clockMicros").get<int64_t>();
    r.utcOffsetSeconds = j.at("utcOffsetSeconds").get<int64_t>();
    for (const auto& [key, value] : j.at("save").items())
      r.save[key] = value.is_string() ? KeyValueStore::Value(value.get<std::string>())
                                      : KeyValueStore::Value(value.get<int64_t>());
    for (const json& run : j.at("frameTimes"))
      r.frameTimes.emplace_back(run.at(0).get<int>(), run.at(1).get<float>());
    for (const json& input : j.at("inputs")) r.inputs.push_back(FromJson(input));
    const json& end = j.at("end");
    r.end = {end.at("frames").get<int>(), end.at("score").get<int>(), end.at("moves").get<int>(),
             end.at("page").get<std::string>()};
  } catch (const json::exception& e) {
    throw ReplayError(file.string() + " is a damaged replay: " + e.what());
  } catch (const std::out_of_range& e) {
    throw ReplayError(file.string() + " is a damaged replay: " + e.what());
  }
  // Frames must rise strictly, because ReplayBackend walks the inputs once from front to back. Of
  // two entries for one frame it would return only the later.
  for (size_t i = 1; i < r.inputs.size(); ++i)
    if (r.inputs[i].first <= r.inputs[i - 1].first)
      throw ReplayError(file.string() + " is a damaged replay: its inputs are out of frame order");
  return r;
}

// Keys the store doesn't have are left out, so their absence is kept as well.
std::map<std::string, KeyValueStore::Value> Replay::SaveEntries(const KeyValueStore& store) {
  std::map<std::string, KeyValueStore::Value> entries;
  for (const char* key : kSaveKeys)
    if (auto value = store.Get(key)) entries[key] = *value;
  return entries;
}

// Without a session or a user interface, the fields they would fill keep their defaults.
Replay::End Replay::EndNow(int frames) {
  End end;
  end.frames = frames;
  if (const SessionAssistant* session = SessionAssistant::main) {
    end.score = session->score;
    end.moves = session->movesCount;
  }
  if (const UIAssistant* ui = UIAssistant::main) end.page = ui->GetCurrentPage();
  return end;
}

std::string Replay::Describe(const End& end) {
  return "score " + std::to_string(end.score) + ", moves " + std::to_string(end.moves) + ", page " +
         (end.page.empty() ? std::string("none") : end.page) + " after " +
         std::to_string(end.frames) + " frames";
}

// Stores the first snapshot and after that only changes, each under the number of frames presented
// so far. A button held for 100 frames with the mouse still adds one entry for the hold. Two
// different polls before one Present would share a frame number, which Read rejects.
InputSnapshot RecordingBackend::PollInput() {
  InputSnapshot snapshot = inner_->PollInput();
  if (replay_.inputs.empty() || !SameInput(replay_.inputs.back().second, snapshot))
    replay_.inputs.emplace_back(frames_, snapshot);
  return snapshot;
}

// The frame's time is noted before the counter moves on, so the number of recorded times and
// frames_ grow together.
void RecordingBackend::Present(FrameOutput& frame) {
  replay_.AddFrame(Engine::Current().time().unscaledDeltaTime);
  ++frames_;
  inner_->Present(frame);
}

// The wrapped backend is still polled, but its input is dropped, so live input can't mix with the
// recorded one. With inputs for frames 0 and 5, the polls for frames 0 to 4 return the first and
// those from 5 on the second, which also stays in force after the recording runs out.
InputSnapshot ReplayBackend::PollInput() {
  inner_->PollInput();
  while (next_ < replay_.inputs.size() && replay_.inputs[next_].first <= frame_)
    current_ = replay_.inputs[next_++].second;
  ++frame_;
  return current_;
}
