/*
 * Plays one level without a display and reports how it went. PlayLevel sets up a headless engine,
 * a clock that runs with the frames and the game scene, then loops: it looks for a result page,
 * declines the offer of extras, waits until ReadyForMove holds, and lets the bot choose among the
 * moves the session finds. The choice is carried out as a mouse drag, so it reaches the game as
 * input and not as a direct call into the session.
 */
#include "sim/level_play.h"

#include <cmath>
#include <random>
#include <stdexcept>

#include "audio/audio_assistant.h"
#include "chips/chip.h"
#include "content/game_scene.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/headless/headless_driver.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "screens/c_panel.h"
#include "screens/game_camera.h"
#include "screens/ui_assistant.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "sim/bots.h"
#include "sim/pointer_input.h"
#include "sim/replay_player.h"

namespace {

constexpr int64_t kClockStart = 1798761600LL * 1000000;  // 2027-01-01 00:00 UTC

const std::string& Page() {
  static const std::string none;
  return UIAssistant::main ? UIAssistant::main->GetCurrentPage() : none;
}

// Counts the thresholds reached, equality included: with 100, 200 and 300, a score of 250 gives 2.
int StarsOf(const LevelProfile& level, int score) {
  return (score >= level.firstStarScore) + (score >= level.secondStarScore) +
         (score >= level.thirdStarScore);
}

// The bot's own stream, apart from the game's.
std::mt19937_64 BotRandom(uint64_t seed) {
  // A seed_seq keeps 32 bits of a value, so the seed goes in as two halves; the third word sets
  // this stream apart from one seeded with the halves alone.
  std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), 0xb07u};
  return std::mt19937_64(seq);
}

}  // namespace

const char* ResultName(PlayResult result) {
  switch (result) {
    case PlayResult::Win:
      return "win";
    case PlayResult::Lose:
      return "lose";
    // Stuck leaves the switch, so a value outside the enumerators reads as "stuck" too.
    case PlayResult::Stuck:
      break;
  }
  return "stuck";
}

bool ResultPage(const std::string& page) {
  return page == "YouWin" || page == "YouWinBestScore" || page == "YouLose";
}

// Holds while the session is playing with its three activity counters at zero, no swap or panel
// animation under way and the Field page up. PlayLevel steps frame by frame until then.
bool ReadyForMove() {
  const SessionAssistant* s = SessionAssistant::main;
  const AnimationAssistant* a = AnimationAssistant::main;
  const LevelProfile* level = LevelProfile::main.get();
  // Out of moves or seconds a player can only wait for the end.
  const bool limitLeft = !level || (level->limitation == Limitation::Time ? s && s->timeLeft > 0
                                                                          : s && s->movesCount > 0);
  return s && a && limitLeft && s->isPlaying && a->iteraction && !a->swaping && s->animate == 0 &&
         s->matching == 0 && s->gravity == 0 && !s->reachedTheTarget && CPanel::uiAnimation == 0 &&
         GameCamera::main && GameCamera::main->playing && Page() == "Field";
}

GameScene BuildSilentGameScene(Scene& scene, const GameOptions& options,
                               const std::vector<LevelProfile>& levels) {
  GameScene game = BuildGameScene(scene, options, levels);
  if (GameObject* music = scene.Find("MusicArrival")) scene.DestroyImmediate(music);
  return game;
}

// Gives a line such as "page Field; playing; moves left 3; animate 0 matching 1 gravity 0". Flags
// appear when set, and a counter other than zero shows why ReadyForMove stays false.
std::string DescribeStandstill(Scene& scene) {
  std::string text = "page " + Page();
  if (const SessionAssistant* s = SessionAssistant::main) {
    auto flag = [&](const char* name, bool on) {
      if (on) text += std::string("; ") + name;
    };
    flag("playing", s->isPlaying);
    flag("target reached", s->reachedTheTarget);
    flag("target routine over", s->targetRoutineIsOver);
    flag("limit routine over", s->limitationRoutineIsOver);
    flag("out of limit", s->outOfLimit);
    flag("waiting for a choice", s->wait);
    text += "; moves left " + std::to_string(s->movesCount) + "; animate " +
            std::to_string(s->animate) + " matching " + std::to_string(s->matching) + " gravity " +
            std::to_string(s->gravity);
  }
  for (const Chip* chip : scene.FindObjectsOfType<Chip>())
    if (chip->destroying) {
      const GameObject* object = chip->gameObject();
      text += "; still destroying " + object->name;
      if (object->parent()) text += " on " + object->parent()->name;
    }
  return text;
}

PlayOutcome PlayLevel(const PlayRequest& request, const std::vector<LevelProfile>& levels) {
  std::unique_ptr<Bot> bot = MakeBot(request.bot);
  if (!bot) throw std::invalid_argument("there is no bot called \"" + request.bot + "\"");
  const LevelProfile* level = nullptr;
  // When two profiles share a number, the last one is taken. The pointer goes into the caller's
  // vector and is used again for the stars at the end.
  for (const LevelProfile& l : levels)
    if (l.level == request.level) level = &l;
  if (!level) throw std::invalid_argument("there is no level " + std::to_string(request.level));

  PlayOutcome out;
  out.timeLimit = level->limitation == Limitation::Time;
  out.limit = out.timeLimit ? level->duration : level->moveCount;
  Replay replay;
  replay.seed = request.seed;
  replay.level = request.level;
  replay.width = request.width;
  replay.height = request.height;
  replay.houseAdverts = false;
  // Plays are reproducible: the wall clock starts at one instant for all and
  // runs with the frames.
  replay.clockMicros = kClockStart;
  RecordingBackend recorder(replay);
  HeadlessDriver driver(request.seed, 1.f / 60.f, request.record ? &recorder : nullptr);
  recorder.Attach(driver.backend());
  // Nothing looks at a simulated play's pictures: its frames skip the draw list and play the
  // same game.
  driver.backend().SetDrawing(false);
  Engine& engine = driver.engine();
  engine.screenWidth = request.width;
  engine.screenHeight = request.height;
  // The stored values are copied before the game runs, since playing writes to the store, as
  // YouWin does.
  replay.save = Replay::SaveEntries(KeyValueStore::Current());
  AdvanceClockWithFrames(engine, InstallReplayStart(replay));

  int shuffles = 0;
  // Shuffle plays this sound once it has found an arrangement, so one that ends in a lost level is
  // not counted.
  auto shuffleWatch = AudioAssistant::onShot.Add([&](const std::string& sound) {
    if (sound == "Shuffle") ++shuffles;
  });
  GameOptions options;
  options.level = request.level;
  options.width = request.width;
  options.height = request.height;
  options.houseAdverts = false;
  BuildSilentGameScene(driver.scene(), options, levels);

  std::mt19937_64 random = BotRandom(request.seed);
  int frame = 0;
  auto frames = [&] { return static_cast<int>(engine.time().frameCount); };
  int thinking = 0;
  // Frames last 1/60 second, so 1.5 seconds of thought make 90 frames; levels limited by moves get
  // no pause.
  const int thinkFrames =
      out.timeLimit ? static_cast<int>(std::lround(request.thinkSeconds * 60)) : 0;
  bool limitSeen = false;
  while ((frame = frames()) < request.maxFrames) {
    const std::string& page = Page();
    if (ResultPage(page) && CPanel::uiAnimation == 0) {
      out.result = page == "YouLose" ? PlayResult::Lose : PlayResult::Win;
      break;
    }
    const SessionAssistant* session = SessionAssistant::main;
    // What was used when the goal was reached or the limit ran out, before the
    // leftover moves turn into bombs.
    if (session && session->isPlaying && !limitSeen) {
      // With a limit of 60 and 12.4 seconds left, 13 count as left and 47 as used.
      out.used = out.timeLimit ? out.limit - static_cast<int>(std::ceil(session->timeLeft))
                               : out.limit - session->movesCount;
      // Once the target is seen reached, the value just stored is final.
      limitSeen = session->reachedTheTarget;
    }
    if (page == "NoMoreMoves" && CPanel::uiAnimation == 0) {
      // A bot buys no extras: it gives up, as a player without items must.
      if (GameObject* decline = driver.scene().Find("DeclineButton"))
        if (auto* rect = decline->GetComponent<RectTransform>()) {
          ClickMouse(driver, rect->screenCenter());
          continue;
        }
    }
    if (!ReadyForMove()) {
      // An interruption starts the thinking pause over.
      thinking = 0;
      driver.Step();
      continue;
    }
    if (thinking < thinkFrames) {
      ++thinking;
      driver.Step();
      continue;
    }
    thinking = 0;
    std::vector<Move> moves = SessionAssistant::main->FindStandingMoves();
    if (moves.empty()) {
      driver.Step();  // the shuffle comes
      continue;
    }
    const Move& move = bot->Choose(moves, random);
    // FindMoves lists swaps towards x + 1 or y + 1, so two sides are enough.
    const Side side = move.toX > move.fromX ? Side::Right : Side::Top;
    const std::optional<CellDrag> drag = AimCellDrag(engine, move.fromX, move.fromY, side);
    // Without an aim for this cell, one frame passes and the moves are searched afresh.
    if (!drag) {
      driver.Step();
      continue;
    }
    DragMouse(driver, drag->from, drag->to);
    ++out.drags;
  }
  out.frames = frames();
  // Reaching maxFrames ends the loop without a win or loss, and the text then records what state
  // the session was in.
  if (out.result == PlayResult::Stuck) out.stuckState = DescribeStandstill(driver.scene());
  out.shuffles = shuffles;
  if (SessionAssistant::main) out.score = SessionAssistant::main->score;
  // A lost play keeps its score but is given no stars here.
  if (out.result == PlayResult::Win) out.stars = StarsOf(*level, out.score);
  Clock::Install(nullptr);
  if (request.record) {
    // Taken while the driver and its scene still exist; the driver goes when the function returns.
    replay.end = Replay::EndNow(out.frames);
    out.replay = std::move(replay);
  }
  return out;
}
