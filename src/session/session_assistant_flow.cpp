/*
 * Runs a level from its start to the win or the loss as routines working side by side.
 * StartSession launches the limit, the goal and BaseSession, along with hints, shuffles, matching
 * and weeds. They meet in shared flags: the limit routine sets outOfLimit, which ends the goal
 * routine's loop, and the goal routine sets reachedTheTarget. Each of the two reports its end in a
 * flag of its own; BaseSession waits for either, then reads reachedTheTarget to choose between the
 * loss and the bonus phase that leads to the win.
 */
#include <algorithm>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/sugar_chip.h"
#include "core/level_profile.h"
#include "obstacles/block.h"
#include "obstacles/jelly.h"
#include "obstacles/weed.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "screens/c_panel.h"
#include "screens/game_camera.h"
#include "screens/ui_assistant.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"

namespace {

// Layered blocks still on the board, those breaking included; branches and weeds do not count.
int BlocksLeft(Scene& scene) {
  return static_cast<int>(scene.FindObjectsOfType<Block>().size());
}

bool WeedsLeft() {
  // An entry whose weed is gone tests false, so a list of such entries counts as no weeds.
  return std::any_of(Weed::all.begin(), Weed::all.end(), [](const Ref<Weed>& w) { return w; });
}

bool AnyChipDestroying(Scene& scene) {
  const std::vector<Chip*> chips = scene.FindObjectsOfType<Chip>();
  return std::any_of(chips.begin(), chips.end(), [](const Chip* chip) { return chip->destroying; });
}

bool PanelsCalm() {
  return CPanel::uiAnimation <= 0;
}

}  // namespace

void SessionAssistant::ShowPage(const std::string& page) const {
  if (UIAssistant::main) UIAssistant::main->ShowPage(page, false);
}

Routine SessionAssistant::ShowPageWhenCalm(std::string page) {
  // A page asked for while the screen still moves would be dropped, and the player left
  // without the choice the game waits for.
  while (!PanelsCalm()) co_await NextFrame{};
  ShowPage(page);
}

void SessionAssistant::StartSession(FieldTarget sessionType, Limitation limitationType) {
  // Routines left from an earlier start would work on the new level as well; two clocks, for
  // example, would take two seconds off at a time.
  StopAllRoutines();
  isPlaying = true;
  Scene& scene = gameObject()->scene();
  blockCountTotal = BlocksLeft(scene);
  if (limitationType == Limitation::Time) StartRoutine(TimeLimitation());
  if (limitationType == Limitation::Moves) StartRoutine(MovesLimitation());
  const LevelProfile* level = LevelProfile::main.get();
  switch (sessionType) {
    case FieldTarget::None:
      // The score alone decides here, as TargetSession tests it along with this condition.
      StartRoutine(TargetSession([] { return true; }));
      break;
    case FieldTarget::Jelly:
      jellyCountTotal = static_cast<int>(scene.FindObjectsOfType<Jelly>().size());
      Jelly::need_to_update_potentials = true;
      StartRoutine(TargetSession([&scene] { return scene.FindObjectsOfType<Jelly>().empty(); }));
      break;
    case FieldTarget::Block:
      StartRoutine(TargetSession([&scene] { return BlocksLeft(scene) == 0; }));
      break;
    case FieldTarget::Color:
      // The level lists its counts by position, while the session keeps them by chip colour: with
      // colorMask[0] = 3, the first count goes to entry 3.
      if (level)
        for (std::size_t i = 0; i < level->countOfEachTargetCount.size(); ++i)
          countOfEachTargetCount[colorMask[i]] = level->countOfEachTargetCount[i];
      StartRoutine(TargetSession([this] {
        // Entries at 0 or below count as collected, so a colour the level does not ask for does
        // not hold up the goal as long as it starts at 0.
        return std::all_of(countOfEachTargetCount.begin(), countOfEachTargetCount.end(),
                           [](int left) { return left <= 0; });
      }));
      break;
    case FieldTarget::SugarDrop: {
      const int needed = level ? level->targetSugarDropsCount : 0;
      targetSugarDropsCount = 0;
      creatingSugarDropsCount = needed;
      StartRoutine(TargetSession([this, needed, &scene] {
        return targetSugarDropsCount >= needed && scene.FindObjectsOfType<SugarChip>().empty();
      }));
      break;
    }
  }
  StartRoutine(BaseSession());
  StartRoutine(ShowingHintRoutine());
  StartRoutine(ShuffleRoutine());
  StartRoutine(FindingSolutionsRoutine());
  StartRoutine(IllnessRoutine());
}

Routine SessionAssistant::TargetSession(std::function<bool()> condition) {
  reachedTheTarget = false;
  // A copy, so the star scores stay the same through the waits below even if LevelProfile::main
  // changes.
  const LevelProfile level = LevelProfile::main ? *LevelProfile::main : LevelProfile{};
  const int first = level.firstStarScore;
  // Score levels play on to the third star; the others end at their goal.
  const int aim = level.target == FieldTarget::None ? level.thirdStarScore : first;
  // With stars at 100 and 300, a score level at 150 plays on while moves remain; once they are
  // used up, 150 is enough and reachedTheTarget is set.
  while (!outOfLimit && !(score >= aim && condition())) {
    co_await WaitForSeconds{0.33f};
    // With the limit used up the first star is enough.
    if (GetResource() == 0 && score >= first && condition()) reachedTheTarget = true;
  }
  // Tested once more, because the loop can end on the aim or on outOfLimit before its body has set
  // the flag.
  if (score >= first && condition()) reachedTheTarget = true;
  targetRoutineIsOver = true;
}

Routine SessionAssistant::OutOfLimit() {
  do {
    // Chains set off by the last move can still score or complete the goal, so nothing is offered
    // until the board rests and no chip is being destroyed.
    co_await Util::WaitFor([this] { return CanIWait(); }, 1);
  } while (AnyChipDestroying(gameObject()->scene()));
  if (reachedTheTarget) co_return;
  co_await ShowPageWhenCalm("NoMoreMoves");
  AudioAssistant::Shot("NoMoreMoves");
  // Only the page's choice ends the wait, through Continue.
  wait = true;
  while (wait) co_await WaitForSeconds{0.5f};
}

Routine SessionAssistant::MovesLimitation() {
  outOfLimit = false;
  // An extra bought during the pause lifts movesCount above 0 and the loop goes on; without one it
  // ends, and the limit is final.
  while (movesCount > 0) {
    co_await WaitForSeconds{1};
    if (movesCount <= 0) co_await OutOfLimit();
  }
  // outOfLimit stops the goal routine, so it is raised only after the board has come to rest and
  // the last chains have been counted.
  co_await Util::WaitFor([this] { return CanIWait(); }, 1);
  outOfLimit = true;
  limitationRoutineIsOver = true;
}

Routine SessionAssistant::TimeLimitation() {
  outOfLimit = false;
  // Reaching the goal stops the clock too, so the seconds left are kept for the bonus phase.
  while (timeLeft > 0 && !targetRoutineIsOver) {
    // Only running game time counts: a paused or slowed game keeps its seconds.
    if (Time::timeScale() == 1) {
      // The floor matters for fractions: 0.4 seconds left become 0, not -0.6.
      timeLeft = std::max(timeLeft - 1, 0.f);
      if (timeLeft <= 5) AudioAssistant::Shot("TimeWarrning");
    }
    co_await WaitForSeconds{1};
    if (timeLeft <= 0) co_await OutOfLimit();
  }
  co_await Util::WaitFor([this] { return CanIWait(); }, 1);
  // The loop may also have ended because the goal routine was over, with time remaining; then the
  // limit was not used up.
  if (timeLeft <= 0) outOfLimit = true;
  limitationRoutineIsOver = true;
}

Routine SessionAssistant::LoseLevel() {
  if (GameCamera::main) co_await GameCamera::main->HideFieldRoutine();
  if (FieldAssistant::main) FieldAssistant::main->RemoveField();
  ShowLosePopup();
}

Routine SessionAssistant::BaseSession() {
  while (!limitationRoutineIsOver && !targetRoutineIsOver) co_await NextFrame{};
  if (!reachedTheTarget) {
    co_await LoseLevel();
    co_return;
  }
  // SwapTwoItemRoutine refuses swaps while this is false, so the player cannot disturb the bonus
  // phase. SessionAssistant::Reset turns it on again.
  if (AnimationAssistant::main) AnimationAssistant::main->iteraction = false;
  co_await WaitForSeconds{0.2f};
  ShowPage("TargetIsReached");
  AudioAssistant::Shot("TargetIsReached");
  // The goal page has to finish moving first, since a page asked for during a panel animation is
  // dropped.
  co_await Util::WaitFor(PanelsCalm, 0.4f);
  ShowPage("Field");
  co_await BurnLastMovesToPowerups();
  co_await Util::WaitFor([this] { return CanIWait(); }, 1);
  if (GameCamera::main) co_await GameCamera::main->HideFieldRoutine();
  if (FieldAssistant::main) FieldAssistant::main->RemoveField();
  StartRoutine(YouWin());
}

Routine SessionAssistant::IllnessRoutine() {
  // Both start from the present swap count, so earlier swaps are not taken for moves without a
  // broken weed.
  Weed::lastWeedCrush = swapEvent;
  Weed::seed = 0;
  int moves = swapEvent;
  co_await WaitForSeconds{1};
  while (WeedsLeft()) {
    // swapEvent rises only when a swap stands. One that is swapped back, or a pair of bombs that
    // combine, does not wake this routine.
    co_await Util::WaitFor([this, &moves] { return swapEvent > moves; }, 0.1f);
    moves = swapEvent;
    co_await Util::WaitFor([this] { return CanIWait(); }, 0.1f);
    // A move that broke a weed has set lastWeedCrush to itself and grows nothing.
    if (Weed::lastWeedCrush < swapEvent) {
      // Adds the moves since the last one accounted for: swapEvent 7 with lastWeedCrush 5 raises
      // the seed by 2. Moving lastWeedCrush up to 7 keeps them from being added again, even if a
      // swap made during the wait above brings another pass.
      Weed::seed += swapEvent - Weed::lastWeedCrush;
      Weed::lastWeedCrush = swapEvent;
    }
    Weed::Grow();
  }
}

std::string SessionAssistant::GetTargetModeName() const {
  if (!LevelProfile::main) return "Unknown";
  // Without a default case, a compiler can warn when a new goal has no name here.
  switch (LevelProfile::main->target) {
    case FieldTarget::None:
      return "Target Score";
    case FieldTarget::Jelly:
      return "Jelly Crush";
    case FieldTarget::Block:
      return "Block Crush";
    case FieldTarget::Color:
      return "Color Collection";
    case FieldTarget::SugarDrop:
      return "Sugar Drop";
  }
  return "Unknown";
}
