/*
 * Carries a session from its last move to the next page. Leftover moves or seconds become
 * power-ups that are set off, a win is rewarded and stored in the profile, and losing, quitting or
 * restarting takes the field out of view. The code shares isPlaying and wait with the rest of the
 * session: clearing isPlaying halts hints and matching, and wait marks an open out-of-limit offer.
 * Several steps hold until CPanel::uiAnimation falls to zero, so that pages do not change while
 * panels move.
 */
#include <cmath>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/level.h"
#include "board/util.h"
#include "chips/chip.h"
#include "core/level_profile.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "powerups/powerup_logic.h"
#include "profile/item_refresh.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"
#include "profile/user_profile_utils.h"
#include "screens/c_panel.h"
#include "screens/game_camera.h"
#include "session/session_assistant.h"
#include "store/admob_manager.h"
#include "store/vexa_store_assistant.h"

namespace {

UserProfile* Profile() {
  ProfileAssistant* manager = ProfileAssistant::main;
  return manager && manager->local_profile ? &*manager->local_profile : nullptr;
}

int CurrentLevel() {
  return LevelProfile::main ? LevelProfile::main->level : 0;
}

bool PanelsAnimating() {
  return CPanel::uiAnimation > 0;
}

}  // namespace

std::vector<Chip*> SessionAssistant::FindPowerups() {
  std::vector<Chip*> found;
  for (PowerupLogic* powerup : gameObject()->scene().FindObjectsOfType<PowerupLogic>())
    if (powerup->chip) found.push_back(powerup->chip);
  return found;
}

// Sets off one random power-up per round until the scene holds none. The list is built anew after
// the wait because an explosion can remove power-ups or create others. Those already being
// destroyed are not triggered again but keep the loop going until they are gone.
Routine SessionAssistant::CollapseAllPowerups() {
  auto rest = [this] { return CanIWait(); };
  co_await Util::WaitFor(rest, 0.5f);
  for (;;) {
    const std::vector<Chip*> powerups = FindPowerups();
    if (powerups.empty()) break;
    std::vector<Chip*> ready;
    for (Chip* chip : powerups)
      if (!chip->destroying) ready.push_back(chip);
    if (!ready.empty()) {
      // A new event, so the power-up is not protected by the event it was born in.
      EventCounter();
      ready[Random::Range(0, static_cast<int>(ready.size()))]->DestroyChip();
    }
    co_await Util::WaitFor(rest, 0.5f);
  }
  co_await Util::WaitFor(rest, 0.5f);
}

Routine SessionAssistant::BurnLastMovesToPowerups() {
  co_await CollapseAllPowerups();
  const LevelProfile* level = LevelProfile::main.get();
  int bombs = 0;
  // With 10 seconds left, 10 / 3 rounds up to 4 bombs, and timeLeft runs 7, 4, 1, 0.
  if (level && level->limitation == Limitation::Time)
    bombs = static_cast<int>(std::ceil(timeLeft / 3));  // one per started three seconds
  if (level && level->limitation == Limitation::Moves) bombs = movesCount;
  // Bombs go down in batches of at most 8, with the board cleared of power-ups in between: 20
  // moves make 8, 8 and 4.
  while (bombs > 0) {
    for (int batch = std::min(bombs, 8); batch > 0; --batch) {
      --bombs;
      // Both counters count down, whatever the limit, so the display follows the burn.
      movesCount -= 1;
      timeLeft = std::max(timeLeft - 3, 0.f);
      if (FieldAssistant::main)
        FieldAssistant::main->AddPowerup(Random::Range(0, 2) == 1 ? "CrossBomb" : "SimpleBomb");
      co_await WaitForSeconds{0.1f};
    }
    co_await Util::WaitFor([this] { return CanIWait(); }, 0.5f);
    co_await CollapseAllPowerups();
  }
}

Routine SessionAssistant::YouWin() {
  AudioAssistant::Shot("YouWin");
  KeyValueStore::Current().SetInt("FirstPass", 1);
  isPlaying = false;
  // The life taken at the start is given back.
  LiveSystemAssistant::SetLives(LiveSystemAssistant::lives() + 1);
  const int level = CurrentLevel();
  // Winning level 3 while current_level is 7 leaves it at 7; it moves on when the two are equal
  // and a next level exists.
  if (UserProfile* profile = Profile()) {
    if (profile->current_level == level && Level::all.count(level + 1) > 0)
      profile->current_level += 1;
    // Seeds for the stars earned here for the first time, before the best score moves.
    if (VexaStoreAssistant::main && LevelProfile::main)
      VexaStoreAssistant::main->RewardWin(*LevelProfile::main, profile->GetScore(level), score);
    profile->SetScore(level, score);
  }
  if (GameCamera::main) GameCamera::main->HideField();
  co_await NextFrame{};
  while (PanelsAnimating()) co_await NextFrame{};
  co_await NextFrame{};
  if (AdmobManager::instance) AdmobManager::instance->ShowInterstitial();
  ShowPage("YouWin");
  // The profile is fetched again because frames have passed since the pointer above was taken.
  if (UserProfile* profile = Profile()) UserProfileUtils::WriteProfileOnDevice(*profile);
}

void SessionAssistant::ShowLosePopup() {
  AudioAssistant::Shot("YouLose");
  isPlaying = false;
  if (GameCamera::main) GameCamera::main->HideField();
  StartRoutine(ShowPageWhenCalm("YouLose"));
}

void SessionAssistant::ShowYouWinPopup() {
  UserProfile* profile = Profile();
  const int level = CurrentLevel();
  // A score equal to the stored one gets the plain page.
  if (profile && profile->GetScore(level) < score) {
    profile->SetScore(level, score);
    ShowPage("YouWinBestScore");
  } else {
    ShowPage("YouWin");
  }
}

// Takes one item and returns true, or changes nothing and returns false, so the callers grant
// moves or seconds only after payment.
bool SessionAssistant::SpendExtra(const std::string& item) {
  UserProfile* profile = Profile();
  // A damaged count below zero buys nothing either.
  if (!isPlaying || !profile || (*profile)[item] <= 0) return false;
  profile->SetItem(item, (*profile)[item] - 1);
  ItemRefresh::RefreshAll();
  return true;
}

void SessionAssistant::AddExtraMoves() {
  if (!SpendExtra("move")) return;
  movesCount += 5;
  Continue();
}

void SessionAssistant::AddExtraTime() {
  if (!SpendExtra("time")) return;
  timeLeft += 15;
  Continue();
}

// Clearing wait closes the offer, after which GiveUp does nothing.
void SessionAssistant::Continue() {
  StartRoutine(ShowPageWhenCalm("Field"));
  wait = false;
}

void SessionAssistant::GiveUp() {
  // Only while the out-of-limit offer waits for its answer.
  if (!wait || !isPlaying) return;
  wait = false;
  // The running routines are stopped before LoseLevel starts; in the reverse order it would be
  // stopped with them.
  StopAllRoutines();
  StartRoutine(LoseLevel());
}

void SessionAssistant::Quit() {
  if (PanelsAnimating()) return;
  StopAllRoutines();
  StartRoutine(QuitCoroutine());
}

// Shared by Quit and PlayLevelRoutine. The field is hidden before it is removed, and that part is
// skipped when the camera is not playing.
Routine SessionAssistant::QuitCoroutine() {
  isPlaying = false;
  if (GameCamera::main && GameCamera::main->playing) {
    ShowPage("Field");
    co_await GameCamera::main->HideFieldRoutine();
    if (FieldAssistant::main) FieldAssistant::main->RemoveField();
    while (PanelsAnimating()) co_await NextFrame{};
  }
  ShowPage("Loading");
  while (PanelsAnimating()) co_await NextFrame{};
  co_await WaitForSeconds{0.5f};
  ShowPage("LevelList");
}

Routine SessionAssistant::PlayLevelRoutine(int level) {
  // The quit ends on LevelList, whose panels must settle before the level loads.
  co_await QuitCoroutine();
  while (PanelsAnimating()) co_await NextFrame{};
  Level::LoadLevel(level);
}

void SessionAssistant::PlayNextLevel() {
  if (PanelsAnimating()) return;
  StartRoutine(PlayLevelRoutine(CurrentLevel() + 1));
}

void SessionAssistant::RestartLevel() {
  if (PanelsAnimating()) return;
  StartRoutine(PlayLevelRoutine(CurrentLevel()));
}
