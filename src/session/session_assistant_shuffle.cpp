#include <cmath>

#include "audio/audio_assistant.h"
#include "board/slot.h"
#include "board/util.h"
#include "chips/chip.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/time.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"

namespace {

bool IsSugar(const Chip* chip) {
  return chip && chip->chipType == "SugarChip";
}

// The board's shake: a quick wobble about the view axis, on real time.
float Wobble() {
  return 3 * std::sin(40 * Time::realtimeSinceStartup());
}

void Pose(GameObject* board, float scale, float rotation) {
  if (!board) return;
  board->transform().localScale = {scale, scale, 1};
  board->transform().localRotation = rotation;
}

}  // namespace

void SessionAssistant::RawShuffle(const std::vector<Slot*>& slots) {
  EventCounter();
  AnimationAssistant* animation = AnimationAssistant::main;
  if (!animation) return;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    const int j = i <= 1 ? 0 : Random::Range(0, i - 1);
    Chip* a = slots[i]->GetChip();
    Chip* b = slots[j]->GetChip();
    // Sugar drops keep their places; covered cells are refused by the exchange itself.
    if (a && b && !IsSugar(a) && !IsSugar(b)) animation->SwapTwoItemNow(a, b);
  }
}

Routine SessionAssistant::ShrinkBoard(bool grow) {
  float t = 0;
  do {
    t += 3 * Time::unscaledDeltaTime();
    const float e = EasingFunctions::easeInOutQuad(t);
    const float wobble = Wobble();
    if (grow)
      Pose(Slot::folder.get(), Mathf::Lerp(0.6f, 1, e), Mathf::Lerp(wobble, 0, e));
    else
      Pose(Slot::folder.get(), Mathf::Lerp(1, 0.6f, e), Mathf::Lerp(0, wobble, e));
    co_await NextFrame{};
  } while (t < 1);
}

Routine SessionAssistant::Shuffle(bool f) {
  std::vector<Move> moves = FindStandingMoves();
  if ((!f && !moves.empty()) || !isPlaying) co_return;
  // Every gate closes: no swaps, matches, falls or hints while the board is rearranged.
  isPlaying = false;
  const std::vector<Slot*> slots = Slot::all.ordered();
  co_await ShrinkBoard(false);
  if (f || moves.empty()) RawShuffle(slots);
  moves = FindStandingMoves();
  std::vector<Solution> solutions = FindSolutions();
  AnimationAssistant* animation = AnimationAssistant::main;
  for (int itrn = 0;; ++itrn) {
    if (solutions.empty() && !moves.empty()) {
      AudioAssistant::Shot("Shuffle");
      co_await ShrinkBoard(true);
      Pose(Slot::folder.get(), 1, 0);
      isPlaying = true;
      co_return;
    }
    if (itrn > 100) {
      // No arrangement gave a move: the level is lost with the board still shrunk.
      ShowLosePopup();
      co_return;
    }
    if (solutions.empty()) {
      RawShuffle(slots);
    } else if (animation) {
      // Breaks up every ready-made match by trading one of its chips with a random cell's.
      for (const Solution& solution : solutions) {
        Chip* other = slots[Random::Range(0, static_cast<int>(slots.size()))]->GetChip();
        if (!other || IsSugar(other) || other->id == solution.id) continue;
        Chip* own = solution.chips[Random::Range(0, static_cast<int>(solution.chips.size()))];
        animation->SwapTwoItemNow(own, other);
      }
    }
    moves = FindStandingMoves();
    solutions = FindSolutions();
    if (GameObject* board = Slot::folder.get()) board->transform().localRotation = Wobble();
    co_await NextFrame{};
  }
}

Routine SessionAssistant::ShuffleRoutine() {
  int shuffleOrder = 0;
  const float delay = 1;
  for (;;) {
    co_await Util::WaitFor([this] { return CanIWait(); }, delay);
    // Only a board at rest is rearranged: a cascade under way would stop for
    // good once the shuffle closes the gates.
    if (shuffleOrder < eventCount && !targetRoutineIsOver && CanIWait()) {
      shuffleOrder = eventCount;
      co_await Shuffle(false);
    }
  }
}
