/*
 * Checks the two ways the game turns a point into something in the scene: a camera mapping between
 * pixels and world units, and physics queries finding the colliders under a world point. The
 * camera tests run one camera through many screens and poses, then check which camera counts as
 * main. The collider tests ask single shapes and the whole scene about the same points, then
 * settle which collider wins where several overlap.
 */
#include <gtest/gtest.h>

#include "platform/box_collider_2d.h"
#include "platform/camera.h"
#include "platform/circle_collider_2d.h"
#include "platform/physics_2d.h"
#include "support/engine_fixture.h"

namespace {

using CameraMapping = EngineTest;

// A 9 × 9 board framed on a phone screen: half-height 5.92, lowered by 0.034 of it.
struct MappingCase {
  int screenWidth, screenHeight;
  Vector3 cameraPosition;
  float cameraRotation;
  Vector2 screen;
  Vector2 world;
};

TEST_F(CameraMapping, ScreenAndWorldPointsMapBothWays) {
  // Screen y grows upwards from the bottom left corner. The half-width is 5.92 × 1080 / 1920 =
  // 3.33, so pixel (810, 480), halfway from the centre to the right edge and halfway down, lands
  // at (1.665, -3.161).
  const float half = 5.92f, halfWidth = 5.92f * 1080 / 1920;
  const MappingCase cases[] = {
      {1080, 1920, {0, -0.201f, -10}, 0, {540, 960}, {0, -0.201f}},
      {1080, 1920, {0, -0.201f, -10}, 0, {0, 0}, {-halfWidth, -half - 0.201f}},
      {1080, 1920, {0, -0.201f, -10}, 0, {1080, 1920}, {halfWidth, half - 0.201f}},
      {1080, 1920, {0, -0.201f, -10}, 0, {810, 480}, {halfWidth / 2, -half / 2 - 0.201f}},
      // Landscape: the same half-height spreads over more width.
      {1920, 1080, {2, 1, -10}, 0, {1920, 540}, {2 + half * 1920 / 1080, 1}},
      // A camera turned a quarter left sees world +y to the right of the screen.
      {1080, 1920, {0, 0, -10}, 90, {540 + 1920 / (2 * half), 960}, {0, 1}},
  };
  GameObject* object = Make("Camera");
  auto* camera = object->AddComponent<Camera>();
  camera->orthographicSize = half;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "screen (" << c.screen.x << ", " << c.screen.y << ")");
    // One camera serves all cases, so a mapping remembered from an earlier screen size or pose
    // would fail here.
    engine().screenWidth = c.screenWidth;
    engine().screenHeight = c.screenHeight;
    object->transform().localPosition = c.cameraPosition;
    object->transform().localRotation = c.cameraRotation;
    Vector3 world = camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
    EXPECT_NEAR(world.x, c.world.x, 1e-4f);
    EXPECT_NEAR(world.y, c.world.y, 1e-4f);
    EXPECT_NEAR(world.z, 0, 1e-5f) << "depth 10 in front of a camera at z -10 is the board plane";
    Vector3 screen = camera->WorldToScreenPoint({c.world.x, c.world.y, 0});
    // Pixels get a wider tolerance than world units because one unit spans about 162 pixels in
    // portrait and 91 in landscape, which magnifies rounding.
    EXPECT_NEAR(screen.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(screen.z, 10, 1e-5f);
  }
}

TEST_F(CameraMapping, MainIsTheFirstDrawingCameraUnlessOneIsMarked) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* hidden = Make("Hidden", nullptr, false)->AddComponent<Camera>();
  auto* disabled = Make("Disabled")->AddComponent<Camera>();
  disabled->SetEnabled(false);
  auto* first = Make("First")->AddComponent<Camera>();
  auto* second = Make("Second")->AddComponent<Camera>();
  // Hidden and Disabled were made earlier, so they are passed over because they do not draw, not
  // because of their age.
  EXPECT_EQ(Camera::main(), first);
  second->isMainCamera = true;
  hidden->isMainCamera = true;
  EXPECT_EQ(Camera::main(), second) << "a marked camera wins, but only while it draws";
  second->gameObject()->SetActive(false);
  // With the marked camera off and the other marked one still inactive, the choice falls back to
  // the oldest drawing camera.
  EXPECT_EQ(Camera::main(), first);
}

using PointHits = EngineTest;

struct HitCase {
  const char* what;
  Vector2 point;
  bool inside;
};

TEST_F(PointHits, CollidersFollowWorldPositionRotationAndScale) {
  // A unit box turned 45°: a diamond reaching 0.707 along the axes.
  auto* diamond = Make("Diamond")->AddComponent<BoxCollider2D>();
  diamond->transform().localRotation = 45;
  // A unit box under a parent scaled by 2 and moved to (10, 0).
  GameObject* big = Make("Big");
  big->transform().localPosition = {10, 0, 0};
  big->transform().localScale = {2, 2, 1};
  auto* scaled = Make("Scaled", big)->AddComponent<BoxCollider2D>();
  // A box offset by (1, 0) under a parent turned a quarter left at (20, 0): centred at (20, 1).
  GameObject* turned = Make("Turned");
  turned->transform().localPosition = {20, 0, 0};
  turned->transform().localRotation = 90;
  auto* offset = Make("Offset", turned)->AddComponent<BoxCollider2D>();
  offset->offset = {1, 0};
  offset->size = {0.5f, 0.5f};
  // A circle stretched 3 × 1 at (30, 0) stays a circle of radius 1.5.
  auto* circle = Make("Circle")->AddComponent<CircleCollider2D>();
  circle->transform().localPosition = {30, 0, 0};
  circle->transform().localScale = {3, 1, 1};

  // Points sit just inside or outside an edge. For the diamond, (0.45, 0.45) lies 0.636 from the
  // centre straight towards a face that is only 0.5 away, so it misses although the unturned box
  // would contain it. The offset box reaches 0.25 round (20, 1), which takes in y 1.2.
  const HitCase cases[] = {
      {"diamond tip", {0.65f, 0}, true},
      {"diamond: corner of the unturned box", {0.45f, 0.45f}, false},
      {"scaled box inside its doubled size", {10.95f, 0.95f}, true},
      {"scaled box just outside", {11.05f, 0}, false},
      {"offset box turned with its parent", {20, 1.2f}, true},
      {"offset box where the offset would be unturned", {21, 0}, false},
      {"circle along its stretched axis", {31.45f, 0}, true},
      {"circle across its stretched axis", {30, 1.45f}, true},
      {"circle just outside", {31.55f, 0}, false},
  };
  // Runs parallel to the cases: entry i is the collider that case i asks about, so a new case
  // needs an entry here too.
  const Collider2D* expected[] = {diamond, diamond, scaled, scaled, offset,
                                  offset,  circle,  circle, circle};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(expected[i]->OverlapPoint(cases[i].point), cases[i].inside);
    // The shapes stand far apart, so a point just outside one must hit nothing in the whole scene.
    EXPECT_EQ(Physics2D::OverlapPoint(cases[i].point), cases[i].inside ? expected[i] : nullptr);
  }
}

TEST_F(PointHits, NearestTheCameraThenClosestCentreThenNewestWins) {
  auto box = [&](const char* name, Vector3 at) {
    auto* c = Make(name)->AddComponent<BoxCollider2D>();
    c->transform().localPosition = at;
    c->size = {2, 2};
    return c;
  };
  // Two neighbouring cells overlapping at their edges, a marker over both nearer
  // the camera, and a twin of the right cell made later.
  auto* left = box("Left", {0, 0, 0});
  auto* right = box("Right", {1.5f, 0, 0});
  auto* twin = box("Twin", {1.5f, 0, 0});
  // Each box reaches 1 from its centre, so both Left and Right contain x 0.6; Left's centre is 0.6
  // away and Right's 0.9. At x 0.9 the distances are 0.9 and 0.6, which leaves Right and its twin
  // tied.
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), left) << "the point is deeper inside Left";
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}), twin) << "equal twins: the newer wins";
  auto* marker = box("Marker", {0.75f, 0, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), marker);
  // The full list follows the same ranking as the single hit: smaller z first, then the nearer
  // centre, then the newer collider.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.9f, 0}),
            (std::vector<Collider2D*>{marker, twin, right, left}));

  marker->SetEnabled(false);
  twin->gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPointAll({0.9f, 0}), (std::vector<Collider2D*>{right, left}));
  scene().Destroy(right->gameObject());
  // The destroyed collider is queried only after a step, once the destruction has been carried
  // out.
  Step();
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}), left);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

}  // namespace
