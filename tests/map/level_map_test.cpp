/*
 * Plays the level map through simulated mouse, touch and wheel input and checks which road pieces
 * exist, where the view rests and what a press opens. Most tests start the game with Map from the
 * fixture, feed input through the driver, step frames so the map can take it in, and then read
 * LevelMap::main, the scene or the current page. LevelProfile::main links the two halves: an
 * accepted press sets it, and the map opens on it the next time it shows. The piece table and the
 * scenery list are checked without showing the map.
 */
#include "map/level_map.h"

#include <gtest/gtest.h>

#include <set>

#include "art/map_road.h"
#include "board/level.h"
#include "content/templates/map_templates.h"
#include "core/level_profile.h"
#include "map/field_background.h"
#include "map/level_button.h"
#include "map/map_fixture.h"
#include "map/map_location.h"
#include "map/score_star_from_memory.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "support/map_input.h"

namespace {

// The road runs along world y, so this one number tells how far along it the view is.
float CameraY() {
  return LevelMap::main->mapCamera->transform().position().y;
}

// Which pieces exist once the map rests on the view of a level.
struct PiecesCase {
  int levels;
  int current;
  std::set<int> pieces;
};

class MapPieces_ : public MapTest, public ::testing::WithParamInterface<PiecesCase> {};

TEST_P(MapPieces_, OnlyThePiecesNearTheViewExist) {
  const PiecesCase& c = GetParam();
  Map(c.levels, c.current);
  // For level 1 of 100 the road starts at 0 and the view ends at 18.2, so the band reaches from
  // -1.8 to 20. That touches piece 0 (0 to 16) and piece 1 (16 to 32), but not piece 2.
  EXPECT_EQ(MapPieces(), c.pieces);
  EXPECT_TRUE(MapButton(scene(), c.current)) << "the current level is on the map";
  // The scene holds the listed pieces and no others.
  int alive = 0;
  // A piece whose destruction has been requested does not count, even if the search still returns
  // it.
  for (MapLocation* piece : scene().FindObjectsOfType<MapLocation>())
    alive += !piece->gameObject()->destroyRequested();
  EXPECT_EQ(alive, static_cast<int>(c.pieces.size()));
}

// On a 1080 x 1920 screen the widest view is 18.2 units high and a piece 16; the band
// reaches 1.8 units past each edge. Level 1 rests the road's start on the bottom edge; the
// last levels rest its end on the top edge.
INSTANTIATE_TEST_SUITE_P(LevelMap, MapPieces_,
                         ::testing::Values(PiecesCase{100, 1, {0, 1}},
                                           PiecesCase{100, 55, {4, 5, 6}},
                                           PiecesCase{100, 100, {9, 10}},
                                           PiecesCase{500, 245, {23, 24, 25}},
                                           PiecesCase{5, 5, {0, 1}}),
                         [](const auto& info) {
                           // Both numbers go into the name because test names must differ within
                           // the suite and may not hold punctuation; the last case becomes
                           // "Level5Of5".
                           return "Level" + std::to_string(info.param.current) + "Of" +
                                  std::to_string(info.param.levels);
                         });

TEST(LevelMapLocations, EachPieceHoldsItsLevels) {
  LevelMap map;
  map.locations = {{"a", 10}, {"b", 15}, {"end", 0}};
  // Running totals: entry i is the number of levels before piece i, so piece i holds the levels
  // above entry i up to and including entry i + 1. Here piece 0 has 1 to 10 and piece 1 has 11 to
  // 25. The end adds no levels, which is why 25 stands twice.
  map.locationLevelNumber = {0, 10, 25, 25};
  EXPECT_EQ(map.LocationOfLevel(1), 0);
  EXPECT_EQ(map.LocationOfLevel(10), 0);
  EXPECT_EQ(map.LocationOfLevel(11), 1);
  EXPECT_EQ(map.LocationOfLevel(25), 1);
}

TEST_F(MapTest, OpensOnTheLevelJustPlayed) {
  Map(100, 60);
  // The player's own level stays at 60, so a view resting on 33 shows that the level last played
  // goes before the current one.
  LevelProfile::main = Level::all.at(33);
  Reopen(60);
  Settle();
  EXPECT_TRUE(MapPieces().count(3)) << "the piece of level 33";
  const std::optional<Vector2> at = MapButtonOnScreen(scene(), 33);
  // The position is empty when the button is not found, so this must hold before it is read.
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->y, 960, 60) << "level 33 sits near the middle of the screen";
}

TEST_F(MapTest, DraggingCreatesThePiecesAheadAndDropsThoseBehind) {
  Map(100, 1);
  ASSERT_EQ(MapPieces(), (std::set<int>{0, 1}));
  std::set<int> seen;
  size_t most = 0;
  // Pull the map down, screen after screen: the road runs upward.
  for (int i = 0; i < 8; ++i) {
    // Each drag covers about 1400 / 1920 * 18.2 = 13.3 units, less than a 16-unit piece, plus what
    // the momentum adds. So no piece is jumped over between two looks at the set.
    DragMap(driver, {540, 1700}, {0, -1400}, 20);
    StepSeconds(0.2f);
    // One look shows just the pieces of that moment; the union over the whole ride proves that the
    // middle ones came at all.
    for (int n : MapPieces()) seen.insert(n);
    most = std::max(most, MapPieces().size());
  }
  EXPECT_FALSE(MapPieces().count(0)) << "the first piece went once far behind";
  // The set is ordered, so its first element is the lowest piece still there.
  EXPECT_GE(*MapPieces().begin(), 3);
  EXPECT_TRUE(seen.count(2) && seen.count(3) && seen.count(4)) << "pieces came as the view passed";
  // The band is 18.2 + 2 * 1.8 = 21.8 units high. It can cross at most two joints that lie 16
  // apart, hence at most three pieces.
  EXPECT_LE(most, 3u) << "never more than the view needs";
  // And back again.
  for (int i = 0; i < 12; ++i) DragMap(driver, {540, 200}, {0, 1400}, 20);
  // Twelve drags back outweigh eight forward, so the view ends against the road's start and must
  // show the same pieces as a fresh map on level 1.
  StepSeconds(0.5f);
  EXPECT_EQ(MapPieces(), (std::set<int>{0, 1}));
}

TEST_F(MapTest, ADragKeepsMovingWithDecayingSpeedAfterRelease) {
  Map(100, 50);
  const float before = CameraY();
  DragMap(driver, {540, 1200}, {0, -300}, 10);
  const float released = CameraY();
  EXPECT_GT(released, before) << "the map followed the pointer down; the view went up";
  // 30 pixels a frame on a 1920-pixel screen 18.2 units high.
  std::vector<float> steps;
  float last = released;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    steps.push_back(CameraY() - last);
    last = CameraY();
  }
  EXPECT_GT(steps.front(), 0) << "it keeps moving after the release";
  // The small allowance covers float rounding, since each step is the difference of two much
  // larger camera positions.
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-5f);
  EXPECT_LT(steps.back(), steps.front()) << "friction slows it";
  StepSeconds(4);
  const float stopped = CameraY();
  Step(5);
  // Five more frames without input must not move the view, which tells a real stop from a very
  // slow drift.
  EXPECT_FLOAT_EQ(CameraY(), stopped) << "and it comes to rest";
  EXPECT_EQ(LevelMap::main->inertion, (Vector2{0, 0}));
}

TEST_F(MapTest, TheRoadsStartStopsOnTheBottomEdgeAndKillsTheMomentum) {
  Map(100, 3);
  // This is 200 pixels a frame towards the road's start, so plenty of speed is left when the edge
  // is met.
  DragMap(driver, {540, 300}, {0, 1200}, 6);
  StepSeconds(1);
  LevelMap* map = LevelMap::main;
  // The first piece's lower connector is where the road begins. Screen points count y upwards, so
  // 0 is the bottom edge, and half a pixel is allowed for rounding.
  const Vector3 joint = map->mapCamera->WorldToScreenPoint(
      map->locationsList.at(0)->previousLocationConnector->transform().position());
  EXPECT_NEAR(joint.y, 0, 0.5f);
  EXPECT_EQ(map->inertion, (Vector2{0, 0}));
}

TEST_F(MapTest, ZoomLimitsFollowTheScreen) {
  struct Case {
    int width, height;
    float max, min;
  };
  // The camera size is half the view's height. Upright, the widest view fits the map's 10.24
  // units: 5.12 * 1920 / 1080 = 9.102, and half the resolution has the same ratio and so the same
  // limit. On the wide screen that sum gives 2.88, below the minimum of 3.5, and the limit is 6
  // instead.
  for (const Case& c : {Case{1080, 1920, 9.102f, 3.5f}, Case{1920, 1080, 6.f, 3.5f},
                        Case{540, 960, 9.102f, 3.5f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine().screenWidth = c.width;
    engine().screenHeight = c.height;
    Step(2);  // the page system reports the new size
    // The map is built in the first round and kept, so the later sizes reach a map that is already
    // showing and must adapt its limits.
    if (!LevelMap::main) Map(20, 1, c.width, c.height);
    EXPECT_NEAR(LevelMap::main->camSizeMax, c.max, 0.01f);
    EXPECT_NEAR(LevelMap::main->camSizeMin, c.min, 0.01f);
    EXPECT_NEAR(LevelMap::main->cameraSize(), c.max, 0.01f) << "the widest view";
    // The widest view shows the whole width of the map (a wide screen more), so it stays put.
    const Vector2 middle{c.width * 0.5f, c.height * 0.5f};
    DragMap(driver, middle, {-c.width * 0.3f, 0}, 10);
    StepSeconds(0.5f);
    EXPECT_NEAR(LevelMap::main->mapCamera->transform().position().x, 0, 1e-4f);
  }
}

TEST_F(MapTest, TheWheelZoomsWithinTheLimitsAndTheWidestViewCannotSlideSideways) {
  Map(100, 40);
  LevelMap* map = LevelMap::main;
  // The pointer is placed over the map and given a frame before the wheel turns.
  driver.backend().MoveMouse({540, 960});
  Step();
  for (int i = 0; i < 5; ++i) {
    driver.backend().ScrollWheel(-5);
    Step();
  }
  EXPECT_LT(map->cameraSize(), map->camSizeMax);
  // Far more notches than the range needs, so the size has to stop at the limit instead of running
  // past it.
  for (int i = 0; i < 200; ++i) {
    driver.backend().ScrollWheel(-5);
    Step();
  }
  EXPECT_FLOAT_EQ(map->cameraSize(), map->camSizeMin);
  // Zoomed in, the view may slide sideways, but never past the map's side.
  DragMap(driver, {540, 960}, {-1000, 0}, 10);
  StepSeconds(1);
  // The view, 3.5 units high and 1080/1920 of that wide, against the map's 10.24.
  const float side = (map->camSizeMax - map->camSizeMin) * map->mapSize / (map->camSizeMax * 200);
  EXPECT_NEAR(side, 5.12f - 3.5f * 1080 / 1920, 1e-3f);
  // The pointer went left, so the view went right and x is positive.
  EXPECT_NEAR(map->mapCamera->transform().position().x, side, 1e-3f);
  for (int i = 0; i < 200; ++i) {
    driver.backend().ScrollWheel(5);
    Step();
  }
  EXPECT_FLOAT_EQ(map->cameraSize(), map->camSizeMax);
  DragMap(driver, {540, 960}, {-300, 0}, 10);
  StepSeconds(1);
  // The view was at the map's side when the zoom went out again. With no room left at the widest
  // size, it must have come back to the middle.
  EXPECT_NEAR(map->mapCamera->transform().position().x, 0, 1e-4f);
}

TEST_F(MapTest, TwoFingersApartZoomIn) {
  Map(100, 40);
  LevelMap* map = LevelMap::main;
  driver.backend().BeginTouch(0, {440, 960});
  driver.backend().BeginTouch(1, {640, 960});
  Step();
  // The fingers part evenly, 10 pixels each a frame, from 200 to 600 pixels apart. Their midpoint
  // stays at 540, so the change is a pure zoom.
  for (int i = 1; i <= 20; ++i) {
    driver.backend().MoveTouch(0, {440.f - 10.f * i, 960});
    driver.backend().MoveTouch(1, {640.f + 10.f * i, 960});
    Step();
  }
  driver.backend().EndTouch(0);
  driver.backend().EndTouch(1);
  Step(2);
  EXPECT_LT(map->cameraSize(), map->camSizeMax);
  // With both fingers lifted no drag may stay open, or the map would go on as if it were still
  // held.
  EXPECT_FALSE(map->drag);
}

// A press opens its level only when short and still.
struct TapCase {
  const char* what;
  // Time between press and release; the table shows 0 opening a level and 0.4 already too long.
  float holdSeconds;
  float slide;  // pixels, of a smaller screen side of 1080 (5% is 54)
  bool opens;
};

class MapTap : public MapTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(MapTap, OpensTheLevelOnlyForAShortNearPress) {
  const TapCase& c = GetParam();
  Map(30, 5);
  ASSERT_TRUE(TapMapButton(driver, 3, c.holdSeconds, {c.slide, 0}));
  StepSeconds(0.5f);
  if (c.opens) {
    EXPECT_EQ(Page(), "LevelSelectedPopup");
    ASSERT_TRUE(LevelProfile::main);
    EXPECT_EQ(LevelProfile::main->level, 3);
  } else {
    EXPECT_EQ(Page(), "LevelList");
    // A refused press must not select a level either, because the map opens on LevelProfile::main
    // the next time it shows.
    EXPECT_FALSE(LevelProfile::main);
  }
}

INSTANTIATE_TEST_SUITE_P(LevelMap, MapTap,
                         ::testing::Values(TapCase{"AQuickTap", 0, 0, true},
                                           TapCase{"ASmallSlip", 0, 30, true},
                                           TapCase{"AHeldPress", 0.4f, 0, false},
                                           TapCase{"ASlide", 0, 80, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MapTest, ATouchTapOpensTheLevel) {
  Map(30, 5);
  ASSERT_TRUE(TouchMapButton(driver, 4));
  StepSeconds(0.5f);
  EXPECT_EQ(Page(), "LevelSelectedPopup");
  ASSERT_TRUE(LevelProfile::main);
  EXPECT_EQ(LevelProfile::main->level, 4);
}

// A finger put down and lifted between two frames reaches the map only as a
// lifted touch; the map must take where it was lifted for the tap.
TEST_F(MapTest, ATouchTapWithinOneFrameOpensTheLevel) {
  Map(30, 5);
  // The last argument of 0 leaves no frame between putting the finger down and lifting it.
  ASSERT_TRUE(TouchMapButton(driver, 4, 0));
  StepSeconds(0.5f);
  EXPECT_EQ(Page(), "LevelSelectedPopup");
  ASSERT_TRUE(LevelProfile::main);
  EXPECT_EQ(LevelProfile::main->level, 4);
}

TEST_F(MapTest, ALockedLevelOpensNothingButShakesItsPadlock) {
  Map(30, 5);
  LevelButton* locked = MapButton(scene(), 6);
  ASSERT_TRUE(locked);
  EXPECT_TRUE(locked->IsLocked());
  ASSERT_TRUE(TapMapButton(driver, 6));
  // Looked at straight after the tap, before the wait below gives the short animation time to end.
  EXPECT_TRUE(locked->anim->IsPlaying("LevelButtonLocked"));
  StepSeconds(0.5f);
  EXPECT_EQ(Page(), "LevelList");
  EXPECT_FALSE(LevelProfile::main);
  EXPECT_EQ(FieldBackground::background, "map_piece_meadow") << "the board's scenery still changes";
}

TEST_F(MapTest, OpenButtonsShowTheirGoalAndTheCurrentLevelIsMarked) {
  Map(30, 5);
  for (int level = 1; level <= 7; ++level) {
    SCOPED_TRACE(level);
    LevelButton* button = MapButton(scene(), level);
    ASSERT_TRUE(button);
    const bool open = level <= 5;
    EXPECT_EQ(button->IsLocked(), !open);
    EXPECT_EQ(button->background->sprite, open ? "map_button_score" : "map_button_locked");
    EXPECT_EQ(button->level_number->text, std::to_string(level));
    // A locked button still gets its number as text, but the text is not drawn.
    EXPECT_EQ(button->level_number->enabled(), open);
    EXPECT_EQ(button->stars->gameObject()->activeSelf(), open);
    const bool current = level == 5;
    EXPECT_EQ(button->anim->IsPlaying("LevelButtonCurrent"), current);
    EXPECT_EQ(button->transform().Find("Current")->gameObject()->activeSelf(), current);
  }
  // Winning moves the mark on when the map shows again.
  Reopen(6);
  EXPECT_TRUE(MapButton(scene(), 6)->anim->IsPlaying("LevelButtonCurrent"));
  EXPECT_FALSE(MapButton(scene(), 5)->anim->IsPlaying("LevelButtonCurrent"));
  EXPECT_FALSE(MapButton(scene(), 6)->IsLocked());
}

TEST_F(MapTest, EachGoalKindHasItsOwnFace) {
  std::vector<LevelProfile> levels(5, Level({kBoard[0], kBoard[1], kBoard[2]}));
  // The values 0 to 4 are cast to the goal kinds in turn, so level i + 1 gets kind i.
  for (int i = 0; i < 5; ++i) levels[static_cast<size_t>(i)].target = static_cast<FieldTarget>(i);
  Game(levels);
  // All five levels must be open, since a locked button shows the padlock picture whatever its
  // goal is.
  profile().current_level = 5;
  ShowPageNow("Loading");
  ShowPageNow("LevelList");
  Settle();
  std::set<std::string> faces;
  for (int level = 1; level <= 5; ++level)
    faces.insert(MapButton(scene(), level)->background->sprite);
  // Equal pictures fall together in the set, so a size of five means that no two goals share one.
  EXPECT_EQ(faces.size(), 5u);
}

TEST_F(MapTest, TheRoadEndsWithASignAndNoDeadButtons) {
  Map(15, 15);
  for (int i = 0; i < 6; ++i) DragMap(driver, {540, 1700}, {0, -1400}, 20);
  StepSeconds(1);
  EXPECT_TRUE(MapPieces().count(2)) << "the road's end";
  EXPECT_TRUE(scene().Find("Sign"));
  // Levels 11 to 15 fill just part of the second piece; its other places have no level behind them
  // and must not keep a button.
  for (int level = 16; level <= 20; ++level) EXPECT_FALSE(MapButton(scene(), level));
  EXPECT_TRUE(MapButton(scene(), 15));
  // The end's top joint rests on the top edge.
  LevelMap* map = LevelMap::main;
  const Vector3 top = map->mapCamera->WorldToScreenPoint(
      map->locationsList.at(2)->nextLocationConnector->transform().position());
  EXPECT_NEAR(top.y, 1920, 0.5f);
  // From the end the road leads back down.
  const float atEnd = CameraY();
  DragMap(driver, {540, 300}, {0, 600}, 20);
  // 600 pixels are about 5.7 units, so a drop of 2 leaves ample slack while still proving that the
  // end does not hold the view.
  EXPECT_LT(CameraY(), atEnd - 2);
}

TEST_F(MapTest, ThePiecesSceneryChangesAlongTheRoad) {
  std::set<std::string> scenery;
  for (const MapLocationEntry& entry : MapLocations(100)) scenery.insert(entry.templateName);
  EXPECT_GE(scenery.size(), 5u) << "a journey, not one tile repeated";
}

}  // namespace
