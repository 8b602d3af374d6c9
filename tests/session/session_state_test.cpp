/*
 * Checks the session's own state apart from any match: the gates that its counters open and close,
 * the counts that chips hold in it, and what it takes from the level profile. LevelProfile::main
 * has to be set before the session resets, starts or works out its resource, since all three read
 * the level's limits or goals from it. The last test follows a pause of the engine through to the
 * page that is shown.
 */
#include <gtest/gtest.h>

#include "board/level_file_fields.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "core/level_profile.h"
#include "screens/ui_assistant.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"

namespace {

// The first four fields are the state to set, the last four what each gate must answer.
struct GateCase {
  bool playing;
  int animate, matching, gravity;
  bool canAnimate, canMatch, canGravity, canWait;
};

// "playing, animate 0, matching 1, gravity 1 lets gravity"
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << (c.playing ? "playing" : "stopped") << ", animate " << c.animate << ", matching "
      << c.matching << ", gravity " << c.gravity << " lets";
  const std::pair<bool, const char*> gates[] = {{c.canAnimate, "animate"},
                                                {c.canMatch, "match"},
                                                {c.canGravity, "gravity"},
                                                {c.canWait, "wait"}};
  // Tells the first open gate from the later ones for the separator, and a case with no open gate
  // from the rest, which then reads "lets nothing".
  bool any = false;
  for (auto [open, name] : gates)
    if (open) {
      *os << (any ? ", " : " ") << name;
      any = true;
    }
  if (!any) *os << " nothing";
}

class SessionGates : public BoardTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SessionGates, CombineTheCounters) {
  const GateCase& c = GetParam();
  SessionAssistant& s = *session();
  s.isPlaying = c.playing;
  s.animate = c.animate;
  s.matching = c.matching;
  s.gravity = c.gravity;
  EXPECT_EQ(s.CanIAnimate(), c.canAnimate);
  EXPECT_EQ(s.CanIMatch(), c.canMatch);
  EXPECT_EQ(s.CanIGravity(), c.canGravity);
  EXPECT_EQ(s.CanIWait(), c.canWait);
}

// Animating and matching each put up with their own counter but need the other two at zero, and
// waiting needs all three at zero. Gravity is the odd one: with matching at 1 it is closed while
// nothing falls, but open once a chip is already falling.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionGates,
    ::testing::Values(
        // playing, animate, matching, gravity -> animate, match, gravity, wait
        GateCase{true, 0, 0, 0, true, true, true, true},
        GateCase{false, 0, 0, 0, false, false, false, false},
        GateCase{true, 0, 1, 1, false, false, true, false},  // a chip falls, a bomb goes off
        GateCase{true, 1, 0, 0, true, false, false, false},  // a swap animates
        GateCase{true, 0, 1, 0, false, true, false, false},  // destruction in progress
        GateCase{true, 0, 0, 2, false, false, true, false},  // chips fall
        GateCase{true, 0, -1, 0, false, true, false, false}  // a negative count is not zero
        ));

using SessionCounters = BoardTest;

TEST_F(SessionCounters, PropertiesHoldOneCountEach) {
  Board({"R G"});
  SessionAssistant& s = *session();
  Chip* chip = ChipAt(0, 0);
  auto* logic = chip->GetComponent<SimpleChip>();
  logic->SetMatching(true);
  // A chip holds at most one count of each kind, so setting the same state again changes nothing
  // and a single false gives it back.
  logic->SetMatching(true);
  EXPECT_EQ(s.matching, 1);
  logic->SetMatching(false);
  EXPECT_EQ(s.matching, 0);
  chip->SetGravity(true);
  chip->SetGravity(true);
  EXPECT_EQ(s.gravity, 1);
  logic->SetMatching(true);
  scene().Destroy(chip->gameObject());
  // Destruction takes effect as the frame runs, so the counts come back only after this step. The
  // chip still held one of each kind when it was destroyed.
  Step();
  EXPECT_EQ(s.gravity, 0) << "a destroyed chip gives its counts back";
  EXPECT_EQ(s.matching, 0);
}

TEST_F(SessionCounters, ResetStartsALevelAfresh) {
  LevelProfile level;
  level.moveCount = 20;
  level.duration = 60;
  LevelProfile::main = std::make_shared<LevelProfile>(level);
  SessionAssistant& s = *session();
  // Everything that Reset must clear is given another value first, so that none of the checks
  // below passes on a value that was zero already.
  s.animate = s.matching = s.gravity = 3;
  s.score = 500;
  s.stars = 2;
  s.eventCount = s.swapEvent = 7;
  s.isPlaying = s.reachedTheTarget = s.outOfLimit = true;
  s.countOfEachTargetCount[2] = 5;
  managers.animation->iteraction = false;
  SessionAssistant::Reset();
  EXPECT_EQ(s.animate + s.matching + s.gravity + s.score + s.stars + s.eventCount + s.swapEvent, 0);
  EXPECT_FALSE(s.isPlaying || s.reachedTheTarget || s.outOfLimit);
  EXPECT_EQ(s.countOfEachTargetCount[2], 0);
  EXPECT_EQ(s.movesCount, 20);
  EXPECT_FLOAT_EQ(s.timeLeft, 60);
  EXPECT_TRUE(managers.animation->iteraction);
  // The ids start again at 1 and rise, so within a level the larger id belongs to the later move.
  EXPECT_EQ(s.GetMovementID(), 1);
  EXPECT_EQ(s.GetMovementID(), 2);
  EXPECT_EQ(s.GetMovementID(), 3);
}

// One start and one left value serve for both moves and seconds; limit decides which pair is read.
struct ResourceCase {
  Limitation limit;
  int32_t start;
  float left;
  float expected;
};

// "Moves: 5 of 20 left is 0.25"
void PrintTo(const ResourceCase& c, std::ostream* os) {
  // A value outside the enumeration has no name, so the last case prints as "limit 7" instead.
  const std::string_view name = level_file_fields::LimitationName(c.limit);
  if (name.empty())
    *os << "limit " << static_cast<int>(c.limit);
  else
    *os << name;
  *os << ": " << c.left << " of " << c.start << " left is " << c.expected;
}

class SessionResource : public BoardTest, public ::testing::WithParamInterface<ResourceCase> {};

TEST_P(SessionResource, IsTheFractionOfTheLimitLeft) {
  const ResourceCase& c = GetParam();
  LevelProfile level;
  level.limitation = c.limit;
  level.moveCount = c.start;
  level.duration = c.start;
  LevelProfile::main = std::make_shared<LevelProfile>(level);
  session()->movesCount = static_cast<int>(c.left);
  session()->timeLeft = c.left;
  EXPECT_FLOAT_EQ(session()->GetResource(), c.expected);
}

// 5 of 20 moves give 0.25. A limit of zero gives 0 instead of dividing by it, and an unknown kind
// of limit counts as untouched, 1, whatever is left.
INSTANTIATE_TEST_SUITE_P(Table, SessionResource,
                         ::testing::Values(ResourceCase{Limitation::Moves, 20, 5, 0.25f},
                                           ResourceCase{Limitation::Time, 60, 15, 0.25f},
                                           ResourceCase{Limitation::Moves, 0, 0, 0},
                                           ResourceCase{static_cast<Limitation>(7), 10, 3, 1}));

TEST_F(SessionCounters, ColourGoalGoesThroughTheMask) {
  LevelProfile level;
  level.target = FieldTarget::Color;
  level.countOfEachTargetCount = {0, 10, 0, 0, 0, 0};
  LevelProfile::main = std::make_shared<LevelProfile>(level);
  session()->colorMask = {3, 0, 4, 1, 5, 2};
  session()->StartSession(FieldTarget::Color, Limitation::Moves);
  EXPECT_TRUE(session()->isPlaying);
  // The level asks for 10 of colour 1 and colorMask[1] is 0, so the goal is found under index 0.
  EXPECT_EQ(session()->countOfEachTargetCount[0], 10);
}

TEST_F(SessionCounters, PausingDuringPlayShowsThePausePage) {
  auto* pageSystem = Make("UI")->AddComponent<UIAssistant>();
  for (const char* name : {"Pause", "Field"}) {
    UIAssistant::Page page;
    page.name = name;
    pageSystem->pages.push_back(page);
  }
  std::vector<std::string> pages;
  auto shown = UIAssistant::onShowPage.Add([&](const std::string& page) { pages.push_back(page); });
  engine().SetPaused(true);
  EXPECT_TRUE(pages.empty()) << "nothing happens away from the board";
  session()->isPlaying = true;
  // The engine is already paused from the call above, yet the second call still has its effect;
  // now that isPlaying is set, the page is shown.
  engine().SetPaused(true);
  // Puts another page between the two, so the list shows which "Pause" came from pausing and which
  // from resuming.
  pageSystem->ShowPage("Field", true);
  engine().SetPaused(false);
  EXPECT_EQ(pages, (std::vector<std::string>{"Pause", "Field", "Pause"}))
      << "pausing and resuming both ask for the pause page";
}

}  // namespace
