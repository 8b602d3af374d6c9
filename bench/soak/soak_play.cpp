/*
 * Plays one level on the headless driver and fills a SoakPlay with what happened. Run seeds the
 * driver, installs a memory store, builds the scene and then hands control to Bot::Play, which
 * steps frame by frame and reads the game's state through its static main pointers. A frame off
 * the field or on a busy board is waited out; after a short rest the bot inspects the cells and
 * drags the move with the highest potencial. Counts and verdict go straight into the SoakPlay that
 * Run returns.
 */
#include "soak_play.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/slot.h"
#include "chips/chip.h"
#include "content/game_scene.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/mouse_drag.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "screens/game_camera.h"
#include "screens/ui_assistant.h"
#include "session/animation_assistant.h"
#include "session/control_assistant.h"
#include "session/session_assistant.h"

namespace {

constexpr int kFps = 60;
// A board in play must rest within a minute; a still board may hold a counter
// for five seconds.
constexpr int kRestFrames = 60 * kFps;
constexpr int kStillFrames = 5 * kFps;
// The board must have rested this many frames before the bot looks at it.
constexpr int kSettledFrames = 3;

bool ResultPage(const std::string& page) {
  return page == "YouWin" || page == "YouWinBestScore" || page == "YouLose";
}

Vector2 CellOnScreen(const Slot& slot) {
  const Camera* camera =
      ControlAssistant::main ? ControlAssistant::main->controlCamera.get() : nullptr;
  return camera ? camera->WorldToScreenPoint(slot.transform().position()).xy() : Vector2{};
}

// A missing level profile is treated as a moves level. On a time level only timeLeft decides,
// whatever movesCount says.
bool PlayerMayMove(const SessionAssistant& session) {
  const LevelProfile* level = LevelProfile::main.get();
  const bool left = level && level->limitation == Limitation::Time ? session.timeLeft > 0
                                                                   : session.movesCount > 0;
  return left && !session.reachedTheTarget && !session.outOfLimit && AnimationAssistant::main &&
         AnimationAssistant::main->iteraction;
}

// Nothing on the board moves or breaks, whatever the counters say.
bool BoardStill(Scene& scene) {
  if (AnimationAssistant::main && AnimationAssistant::main->swaping) return false;
  for (const Chip* chip : scene.FindObjectsOfType<Chip>()) {
    if (chip->destroying || !chip->slot()) return false;
    // The local position is measured from the parent, so anything but zero means the chip has not
    // arrived yet.
    if (!(chip->transform().localPosition == Vector3{})) return false;
  }
  return true;
}

class Bot {
 public:
  Bot(HeadlessDriver& driver, SoakPlay& play) : driver_(driver), play_(play) {}

  // Three frame counts steer the loop: sinceRest grows while the board is busy, rested while it is
  // quiet and a move is allowed, stillHeld while nothing moves although a counter is held. The
  // step comes first, so the state read is that of the frame just run.
  void Play(int frames) {
    SessionAssistant* session = nullptr;
    int sinceRest = 0, rested = 0, stillHeld = 0;
    for (int frame = 0; frame < frames; ++frame) {
      driver_.Step();
      const std::string& page = UIAssistant::main ? UIAssistant::main->GetCurrentPage() : kNone;
      session = SessionAssistant::main;
      if (ResultPage(page)) return Finish(page, *session);
      if (!session || page != "Field" || !GameCamera::main || !GameCamera::main->playing) {
        if (page == "NoMoreMoves") Press("DeclineButton");
        // Frames off the field count towards no limit, so all three counts start over when play
        // resumes.
        sinceRest = rested = stillHeld = 0;
        continue;
      }
      if (!session->CanIWait()) {
        rested = 0;
        // The 3601st busy frame in a row ends the play, even with frames left.
        if (++sinceRest > kRestFrames) return Stall("the board never came to rest", *session);
        const bool held = session->animate + session->matching + session->gravity > 0;
        // Motion, a nonzero flying count or the release of the counters breaks the stretch back to
        // zero.
        stillHeld = held && session->flying == 0 && BoardStill(driver_.scene()) ? stillHeld + 1 : 0;
        // Equality counts a stretch once: its 300th frame adds one, and the 301st and later add
        // nothing until the stretch is broken.
        if (stillHeld == kStillFrames) ++play_.countersAtRest;
        continue;
      }
      sinceRest = stillHeld = 0;
      // Once the moves or the time are spent, or the goal is reached, the level ends by itself.
      if (!PlayerMayMove(*session)) continue;
      if (++rested < kSettledFrames) continue;
      // The count passes 3 once in a rest, so a rest with no move to make is not inspected again
      // as it runs on to 4, 5 and more.
      if (rested == kSettledFrames) Inspect();
      const std::vector<SessionAssistant::Move> moves = session->FindStandingMoves();
      if (moves.empty()) continue;  // the shuffle comes
      const auto best =
          std::max_element(moves.begin(), moves.end(),
                           [](const auto& a, const auto& b) { return a.potencial < b.potencial; });
      Drag(*best);
      rested = 0;
    }
    // Without a session there is no state to describe: the outcome keeps its initial Stalled and
    // the stall text stays empty.
    if (session) Stall("no result page within " + std::to_string(frames) + " frames", *session);
  }

 private:
  static inline const std::string kNone;

  void Inspect() {
    bool frozen = false, hole = false;
    for (const Slot* slot : Slot::all) {
      const Chip* chip = slot->GetChip();
      const bool frozenHere = chip && !chip->can_move;
      const bool holeHere = !chip && slot->gravity && !slot->GetShadow() && !slot->GetBlock();
      if ((frozenHere || holeHere) && play_.where.empty())
        play_.where = std::string(frozenHere ? "frozen " + chip->chipType : "empty cell") + " at " +
                      slot->key() + " after move " + std::to_string(play_.moves);
      frozen = frozen || frozenHere;
      hole = hole || holeHere;
    }
    // A bool adds 0 or 1, so three frozen chips found in one rest still count as one.
    play_.frozenAtRest += frozen;
    play_.holesAtRest += hole;
  }

  void Drag(const SessionAssistant::Move& move) {
    const Slot* from = Slot::GetSlot(move.fromX, move.fromY);
    const Slot* to = Slot::GetSlot(move.toX, move.toY);
    if (!from || !to) return;
    ++play_.moves;
    DragMouse(driver_, CellOnScreen(*from), CellOnScreen(*to));
  }

  void Press(const std::string& button) {
    GameObject* object = driver_.scene().Find(button);
    const auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    HeadlessBackend& backend = driver_.backend();
    backend.MoveMouse(rect->screenCenter());
    backend.PressMouse(0);
    // Press and release need a frame between them, or no step would run with the button down. This
    // frame is not counted in the frames of Play.
    driver_.Step();
    backend.ReleaseMouse(0);
  }

  void Finish(const std::string& page, const SessionAssistant& session) {
    play_.outcome = page == "YouLose" ? SoakPlay::Outcome::Lost : SoakPlay::Outcome::Won;
    // Must come before the next line, which reads the limitLeft it sets.
    RecordLimit(session);
    play_.lostWithMovesLeft = play_.outcome == SoakPlay::Outcome::Lost && play_.limitLeft > 0;
  }

  void RecordLimit(const SessionAssistant& session) {
    const LevelProfile* level = LevelProfile::main.get();
    play_.timeLimit = level && level->limitation == Limitation::Time;
    // Seconds are rounded up so that a fraction still shows: 0.2 left is recorded as 1, and Finish
    // then takes a loss as one with some limit left.
    play_.limitLeft =
        play_.timeLimit ? static_cast<int>(std::ceil(session.timeLeft)) : session.movesCount;
  }

  void Stall(const std::string& what, const SessionAssistant& session) {
    play_.outcome = SoakPlay::Outcome::Stalled;
    RecordLimit(session);
    play_.stall = what + " (animate " + std::to_string(session.animate) + ", matching " +
                  std::to_string(session.matching) + ", gravity " +
                  std::to_string(session.gravity) + ", flying " + std::to_string(session.flying) +
                  ", playing " + (session.isPlaying ? "yes" : "no") + ", " +
                  (play_.timeLimit ? "time" : "moves") + " left " +
                  std::to_string(play_.limitLeft) + ", goal " +
                  (session.reachedTheTarget ? "reached" : "not reached") + ", page \"" +
                  (UIAssistant::main ? UIAssistant::main->GetCurrentPage() : kNone) + "\")";
  }

  HeadlessDriver& driver_;
  SoakPlay& play_;
};

}  // namespace

SoakPlay SoakPlay::Run(const std::vector<LevelProfile>& levels, int level, uint64_t seed,
                       int frames) {
  SoakPlay play;
  HeadlessDriver driver(seed);
  // A new store for each play, in place before the scene is built, keeps the progress of one play
  // out of the next.
  KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>());
  GameOptions options;
  options.level = level;
  options.houseAdverts = false;
  driver.engine().screenWidth = options.width;
  driver.engine().screenHeight = options.height;
  BuildGameScene(driver.scene(), options, levels);
  Bot(driver, play).Play(frames);
  return play;
}
