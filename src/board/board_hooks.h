#pragma once

#include <functional>

#include "core/field_target.h"
#include "core/limitation.h"
#include "platform/math.h"

class Chip;
class GameObject;
class Slot;

// The calls the board, its chips, obstacles and power-ups make upwards: into
// the running session, its animations and the start-up boosters. The part that
// answers a call installs it when its manager is created and removes it when
// the manager goes; until then the call does nothing (a score is worth nothing
// without a session).
struct BoardHooks {
  // SessionAssistant: the session's start and reset, and the score.
  static inline std::function<void()> resetSession;
  static inline std::function<void(FieldTarget, Limitation)> startSession;
  static inline std::function<int(float factor, Vector3 position, int colorID)> awardScore;
  // AnimationAssistant: the player's swap, teleport transfers and a blast's push.
  static inline std::function<void(Chip* a, Chip* b, bool force)> swapTwoItem;
  static inline std::function<void(Chip* chip, Slot* target)> teleportChip;
  static inline std::function<void(Vector3 center, float radius, float force)> explode;
  // The start-up boosters, once the board is built.
  static inline std::function<void(GameObject* board)> startUpBoosters;

  static void ResetSession() {
    if (resetSession) resetSession();
  }
  static void StartSession(FieldTarget target, Limitation limitation) {
    if (startSession) startSession(target, limitation);
  }
  static int AwardScore(float factor, Vector3 position, int colorID) {
    return awardScore ? awardScore(factor, position, colorID) : 0;
  }
  static void SwapTwoItem(Chip* a, Chip* b, bool force) {
    if (swapTwoItem) swapTwoItem(a, b, force);
  }
  static void TeleportChip(Chip* chip, Slot* target) {
    if (teleportChip) teleportChip(chip, target);
  }
  static void Explode(Vector3 center, float radius, float force) {
    if (explode) explode(center, radius, force);
  }
  static void StartUpBoosters(GameObject* board) {
    if (startUpBoosters) startUpBoosters(board);
  }
  // Forgets every installed call, for a scene that is torn down.
  static void Clear() {
    resetSession = nullptr;
    startSession = nullptr;
    awardScore = nullptr;
    swapTwoItem = nullptr;
    teleportChip = nullptr;
    explode = nullptr;
    startUpBoosters = nullptr;
  }
};
