#include "board/util.h"
#include "chips/chip.h"
#include "platform/random.h"
#include "session/session_assistant.h"

void SessionAssistant::ShowHint() {
  if (!isPlaying) return;
  std::vector<Move> moves = FindMoves();
  if (moves.empty()) return;
  // Any possible move, not the best one: the hint should not play the level for the player.
  const Move& move = moves[Random::Range(0, static_cast<int>(moves.size()))];
  if (!move.solution) return;
  for (Chip* chip : move.solution->chips) chip->Flashing(eventCount);
}

Routine SessionAssistant::ShowingHintRoutine() {
  int hintOrder = 0;
  const float delay = 5;
  co_await WaitForSeconds{1};
  if (reachedTheTarget) co_return;
  for (;;) {
    if (!isPlaying) {
      co_await NextFrame{};
      continue;
    }
    co_await Util::WaitFor([this] { return CanIWait(); }, delay);
    // One hint per event: the next needs a match, a swap or a shuffle first.
    if (hintOrder < eventCount) {
      hintOrder = eventCount;
      ShowHint();
    }
    if (reachedTheTarget) co_return;
  }
}
