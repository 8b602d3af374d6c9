/*
 * Fills a text from live game values. Each key names a word, each word is a function that reads
 * its value when called, and the results go to FormatText in the order of the keys. The table of
 * words is built once, by Awake or by the first lookup. After that the label refreshes whenever it
 * is enabled and, if updateDelay is above zero, at that interval.
 */
#include "hud/dina_label.h"

#include <utility>

#include "board/util.h"
#include "core/level_profile.h"
#include "hud/format_text.h"
#include "obstacles/block.h"
#include "obstacles/jelly.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"
#include "session/session_assistant.h"

namespace {
const LevelProfile* CurrentLevel() {
  return LevelProfile::main.get();
}
const SessionAssistant* Session() {
  return SessionAssistant::main;
}
// Null until the assistant exists and holds a local profile, so callers test the result before
// using it.
const UserProfile* Profile() {
  return ProfileAssistant::main && ProfileAssistant::main->local_profile
             ? &*ProfileAssistant::main->local_profile
             : nullptr;
}

// A word read from the current level profile, "" before any level was chosen.
DinaLabel::Word FromLevel(int32_t LevelProfile::*field) {
  // Captures the field, not the level: the level is looked up at each call, so a label set up
  // early follows a level chosen later.
  return [field] {
    const LevelProfile* level = CurrentLevel();
    return level ? std::to_string(level->*field) : std::string();
  };
}

// A word read from the running session, "" without one.
DinaLabel::Word FromSession(int SessionState::*field) {
  return [field] {
    const SessionAssistant* session = Session();
    return session ? std::to_string(session->*field) : std::string();
  };
}

template <class T>
std::string CountInScene() {
  // The scene is searched on each call, so a label showing this count pays for a search at every
  // refresh.
  if (!Engine::HasCurrent()) return "0";
  return std::to_string(Engine::Current().scene().FindObjectsOfType<T>().size());
}

std::string NextLiveTimer() {
  const UserProfile* profile = Profile();
  if (!profile) return "00:00";
  const DateTime now = DateTime::Now();
  if (profile->next_live_time <= now) return "00:00";
  // The cast drops the fraction, so with less than a second to go the timer already reads 00:00.
  const long long seconds =
      std::chrono::duration_cast<std::chrono::seconds>(profile->next_live_time - now).count();
  // For example, 125 seconds give 2 minutes and 5 seconds, shown as "02:05".
  return TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

std::string ColorCollections() {
  const SessionAssistant* session = Session();
  if (!session) return "";
  std::string joined;
  for (int count : session->countOfEachTargetCount) {
    // An empty string means nothing has been written yet, since each count adds at least one
    // digit. Counts of 5, -1, 0, 0, 0 and 2 give "5,0,0,0,0,2".
    if (!joined.empty()) joined += ",";
    joined += std::to_string(count > 0 ? count : 0);
  }
  return joined;
}
}  // namespace

void DinaLabel::Initialize() {
  // The words in the order the level designers' table lists them.
  const std::pair<const char*, Word> table[] = {
      {"CurrentLevel", FromLevel(&LevelProfile::level)},
      {"CurrentScore", FromSession(&SessionState::score)},
      {"FirstStarScore", FromLevel(&LevelProfile::firstStarScore)},
      {"SecondStarScore", FromLevel(&LevelProfile::secondStarScore)},
      {"ThirdStarScore", FromLevel(&LevelProfile::thirdStarScore)},
      {"BestScore",
       [] {
         const UserProfile* profile = Profile();
         const LevelProfile* level = CurrentLevel();
         // Scores are looked up by level number, so this needs a chosen level as well as a
         // profile.
         return profile && level ? std::to_string(profile->GetScore(level->level)) : "0";
       }},
      {"BlockCount", CountInScene<Block>},
      {"BlockCountTotal", FromSession(&SessionState::blockCountTotal)},
      {"JellyCount", CountInScene<Jelly>},
      {"JellyCountTotal", FromSession(&SessionState::jellyCountTotal)},
      {"SugarCount", FromSession(&SessionState::targetSugarDropsCount)},
      {"SugarCountTotal", FromLevel(&LevelProfile::targetSugarDropsCount)},
      {"CurrentMoves", FromSession(&SessionState::movesCount)},
      {"CurrentTime",
       [] { return Session() ? MinutesAndSeconds(Session()->timeLeft) : std::string(); }},
      {"WaitingStatus", [] { return Util::waitingStatus; }},
      {"TargetModeName", [] { return Session() ? Session()->GetTargetModeName() : std::string(); }},
      // The store names its offers; until a booster is chosen there is nothing to name.
      {"BoosterSelectedName", [] { return std::string(); }},
      {"BoosterSelectedPackDescription", [] { return std::string(); }},
      {"LivesCount", [] { return std::to_string(LiveSystemAssistant::lives()); }},
      {"ColorCollections", ColorCollections},
      {"NextLiveTimer", NextLiveTimer},
  };
  // emplace does not overwrite, so a word registered under the same name before this runs keeps
  // its own function.
  for (const auto& [name, word] : table) words.emplace(name, word);
  initialized = true;
}

std::string DinaLabel::Value(const std::string& word) {
  // Lets a value be asked for before Awake has run.
  if (!initialized) Initialize();
  auto it = words.find(word);
  // An unknown word or an empty function gives an empty string, so a misspelt key shows up as a
  // gap in the text.
  return it != words.end() && it->second ? it->second() : std::string();
}

void DinaLabel::UpdateLabel() {
  std::vector<std::string> values;
  values.reserve(keys.size());
  // One value per key, blanks included, so that each value keeps the position of its key.
  for (const std::string& key : keys) values.push_back(Value(key));
  if (UIText* target = label.get()) target->text = FormatText(text, values);
}

void DinaLabel::Awake() {
  if (!initialized) Initialize();
  label = GetComponent<UIText>();
}

void DinaLabel::OnEnable() {
  // Refreshes at once, whatever updateDelay is, so a label shown again does not open with old
  // values.
  UpdateLabel();
}

void DinaLabel::Update() {
  // A delay of zero or less turns periodic refreshing off; the text then changes just on enabling
  // or through a direct UpdateLabel call.
  if (updateDelay <= 0) return;
  // Real time keeps the label refreshing while game time is slowed or stopped.
  const float now = Time::realtimeSinceStartup();
  if (now - lastTime < updateDelay) return;
  // The next wait counts from this refresh: with a delay of 0.5, one made at 1.2 s is followed by
  // the first frame at or after 1.7 s.
  lastTime = now;
  UpdateLabel();
}
