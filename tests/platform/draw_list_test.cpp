/*
 * Builds small scenes, steps the engine and checks the list of draw items the backend received for
 * the last frame. Some tests compare order: cameras by depth, then layer, sorting order and
 * creation, with the interface after the world. Others compare geometry in pixels, worked out by
 * hand or from fresh matrices. The longest ones change a running scene step by step, because
 * orders and placements are kept between frames and must still equal what a full computation
 * gives. A change shows in the list only after a step, so each test steps before reading it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/line_renderer.h"
#include "platform/rect_transform.h"
#include "platform/sorting_layers.h"
#include "platform/sprite_renderer.h"
#include "platform/text_mesh.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "support/engine_fixture.h"

namespace {

// A 1080 × 1920 screen seen by a camera of half-height 5: 192 pixels per unit,
// the world origin at the screen centre.
class DrawListTest : public EngineTest {
 protected:
  DrawListTest() {
    camera = Make("Camera")->AddComponent<Camera>();
    camera->transform().localPosition = {0, 0, -10};
    camera->orthographicSize = 5;
  }
  // The name serves both the object and its picture, so a drawn item can be traced back to its
  // renderer. Each call makes a new object, which means the order of calls is the creation order
  // that breaks ties between equal layers and sorting orders.
  SpriteRenderer* Sprite(const std::string& name, const std::string& layer = "Default",
                         int order = 0, Vector3 at = {}) {
    GameObject* o = Make(name);
    o->transform().localPosition = at;
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = name;
    s->sortingLayerName = layer;
    s->sortingOrder = order;
    return s;
  }
  // Refers to the backend's record of the last frame, so the tests fetch it again after each
  // Step() and use pointers to its items only until the next one.
  const std::vector<DrawItem>& Drawn() { return driver.backend().lastFrame().drawList; }
  // Sprite names of the drawn items of one kind, in drawing order.
  std::vector<std::string> Names(DrawItem::Kind kind) {
    std::vector<std::string> names;
    for (const DrawItem& item : Drawn())
      if (item.kind == kind) names.push_back(item.sprite);
    return names;
  }
  int LogCount(const std::string& text) {
    int n = 0;
    // Adds one per matching line, however often the text occurs within that line.
    for (const auto& line : driver.log()) n += line.text.find(text) != std::string::npos;
    return n;
  }

  Camera* camera;
};

TEST_F(DrawListTest, WorldItemsSortByLayerThenOrderThenCreation) {
  SortingLayers::Set({"Background", "Board", "Effects"});
  EXPECT_EQ(SortingLayers::names().front(), "Default") << "Default goes first when not named";
  Sprite("fx", "Effects");
  Sprite("chipB", "Board", 1);
  Sprite("slot", "Background");
  Sprite("chipA", "Board", 1);
  Sprite("bubble", "Default", 5);
  Sprite("under", "Board", -2);
  // A renderer on an unknown layer is still drawn, as if on Default: lost (order 0) and lost2
  // (order 1) come out ahead of bubble (order 5) and before all the named layers.
  Sprite("lost", "Nope", 0);
  Sprite("lost2", "Nope", 1);
  Sprite("inactive")->gameObject()->SetActive(false);
  Sprite("disabled")->SetEnabled(false);
  // The view is 5 × 1080 / 1920 = 2.8 units wide on either side of the centre, so x 20 is far
  // outside it and the sprite must be left out of the list.
  Sprite("offscreen", "Default", 0, {20, 0, 0});
  // The second frame matters for the log check below: a warning repeated on every frame would be
  // counted twice.
  Step(2);
  ASSERT_FALSE(Drawn().empty());
  EXPECT_EQ(Drawn().front().kind, DrawItem::Kind::Clear);
  EXPECT_EQ(Names(DrawItem::Kind::Sprite),
            (std::vector<std::string>{"lost", "lost2", "bubble", "slot", "under", "chipB", "chipA",
                                      "fx"}));
  EXPECT_EQ(LogCount("unknown sorting layer \"Nope\""), 1)
      << "logged once, not per renderer or frame";
}

// A headless game that draws nothing still makes and destroys chips all game:
// the renderers gone meanwhile must not be drawn, nor hide the survivors, once
// drawing comes back, and a survivor destroyed later must leave the list.
// Whether the registry still knows every renderer gone meanwhile (a few
// waves) or no longer (many), the order drawn is the same.
class UndrawnWavesTest : public DrawListTest, public ::testing::WithParamInterface<int> {};

TEST_P(UndrawnWavesTest, RenderersComingAndGoingUndrawnLeaveOnlyTheLivingToDraw) {
  Step();  // an order drawn before, to be caught up on
  driver.backend().SetDrawing(false);
  std::vector<std::string> kept;
  std::vector<GameObject*> survivors;
  for (int wave = 0; wave < GetParam(); ++wave) {
    std::vector<GameObject*> doomed;
    // The 50 doomed renderers are made before the wave's survivor, so each survivor stands behind
    // a gap in the registration order once they are destroyed. Every wave ends with a step, which
    // carries out the destruction while nothing is being drawn.
    for (int i = 0; i < 50; ++i) doomed.push_back(Sprite("gone")->gameObject());
    const std::string name = "kept" + std::to_string(wave);
    survivors.push_back(Sprite(name)->gameObject());
    kept.push_back(name);
    for (GameObject* o : doomed) o->scene().Destroy(o);
    Step();
  }
  driver.backend().SetDrawing(true);
  Step();
  EXPECT_EQ(Names(DrawItem::Kind::Sprite), kept);
  // Destroying every second survivor tests removal again with drawing on. With 3 waves kept0 and
  // kept2 go and only kept1 remains.
  for (size_t i = 0; i < survivors.size(); i += 2) survivors[i]->scene().Destroy(survivors[i]);
  Step();
  std::vector<std::string> odd;
  for (size_t i = 1; i < kept.size(); i += 2) odd.push_back(kept[i]);
  EXPECT_EQ(Names(DrawItem::Kind::Sprite), odd);
}

// The values are wave counts: 150, 1000 and 4500 renderers come and go undrawn.
INSTANTIATE_TEST_SUITE_P(FewAndMany, UndrawnWavesTest, ::testing::Values(3, 20, 90));

TEST_F(DrawListTest, EachCameraDrawsItsLayersInDepthOrder) {
  SortingLayers::Set({"Board", "Map"});
  Sprite("chip", "Board");
  Sprite("pin", "Map");
  Sprite("glow", "Default");
  auto* map = Make("MapCamera")->AddComponent<Camera>();
  map->transform().localPosition = {0, 0, -10};
  // The lower depth makes this later camera pass 0 and moves the fixture's camera to pass 1. Items
  // carry the pass number, not the order in which the cameras were made.
  map->depth = -1;
  map->visibleLayers = {"Map"};
  camera->visibleLayers = {"Default", "Board"};
  Step();
  std::vector<std::pair<int, std::string>> drawn;
  for (const DrawItem& item : Drawn()) drawn.emplace_back(item.camera, item.sprite);
  // The entries with an empty name are the Clear items that open each pass. Glow comes before chip
  // because Default, not named in Set, goes ahead of Board.
  EXPECT_EQ(drawn, (std::vector<std::pair<int, std::string>>{
                       {0, ""}, {0, "pin"}, {1, ""}, {1, "glow"}, {1, "chip"}}))
      << "the map camera (lower depth) first, each with its clear";

  // An empty list of visible layers means every layer, so the map camera alone now draws all three
  // sprites in layer order. With clearScreen off its pass has no Clear item either.
  map->visibleLayers.clear();
  map->clearScreen = false;
  camera->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(Names(DrawItem::Kind::Sprite), (std::vector<std::string>{"glow", "chip", "pin"}));
  EXPECT_EQ(Names(DrawItem::Kind::Clear).size(), 0u);
}

TEST_F(DrawListTest, InterfaceDrawsAfterTheWorldByCanvasThenHierarchy) {
  Sprite("world");
  auto image = [&](const std::string& name, GameObject* parent) {
    GameObject* o = Make(name, parent);
    o->AddComponent<RectTransform>();
    o->AddComponent<UIImage>()->sprite = name;
    return o;
  };
  // Front is made first but has the higher sort order, so Back's picture must come out before it.
  // Within a canvas the walk goes down each branch before moving on: panel, its child, then
  // sibling, although child was made last.
  auto* front = Make("Front")->AddComponent<Canvas>();
  front->sortOrder = 1;
  GameObject* panel = image("panel", front->gameObject());
  image("sibling", front->gameObject());
  image("child", panel);  // made last, drawn right after its parent
  auto* back = Make("Back")->AddComponent<Canvas>();
  image("backdrop", back->gameObject());
  image("hidden", back->gameObject())->SetActive(false);
  image("off", back->gameObject())->GetComponent<UIImage>()->SetEnabled(false);
  Step();
  std::vector<std::string> order;
  for (const DrawItem& item : Drawn())
    if (item.kind != DrawItem::Kind::Clear) order.push_back(item.sprite);
  EXPECT_EQ(order, (std::vector<std::string>{"world", "backdrop", "panel", "child", "sibling"}));
}

// Local corners of a sprite mapped by hand through its transform and the
// camera; a flip mirrors the picture about its pivot.
std::array<Vector2, 4> ExpectedCorners(const SpriteRenderer& s, const Camera& camera) {
  // The flip stands rightmost in the product below, so it acts first, in the sprite's own space.
  // The corners are measured from the pivot, which makes the pivot the origin and the point a flip
  // leaves in place.
  Affine2 flip = Affine2::TRS({0, 0}, 0, {s.flipX ? -1.f : 1.f, s.flipY ? -1.f : 1.f});
  Affine2 m = camera.WorldToScreenMatrix() * s.transform().LocalToWorld() * flip;
  // With size (1, 2) and pivot (0.2, 0.1) the rectangle runs from (-0.2, -0.2) to (0.8, 1.8);
  // flipping x then makes it run from -0.8 to 0.2 across.
  Vector2 low{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
  Vector2 high = low + s.size;
  return {m.Apply(low), m.Apply({high.x, low.y}), m.Apply(high), m.Apply({low.x, high.y})};
}

// One way of turning, scaling and flipping a sprite, with whether the picture ends up mirrored.
// Each flip and each negative scale mirrors once, so an odd number of them mirrors and an even
// number does not. The last case has three: the negative y scale and both flips.
struct PlacementCase {
  float rotation;
  Vector3 scale;
  bool flipX, flipY;
  Vector2 pivot;
  bool mirrored;  // the picture shows mirrored
};

TEST_F(DrawListTest, SpritesLandOnTheirProjectedRectangle) {
  const PlacementCase cases[] = {
      {0, {1, 1, 1}, false, false, {.5f, .5f}, false},
      {30, {2, 1, 1}, false, false, {.2f, .1f}, false},
      {30, {-1, 1, 1}, false, false, {.2f, .1f}, true},
      {-70, {1, 1, 1}, true, false, {.2f, .1f}, true},
      {10, {1, 1, 1}, false, true, {.3f, .9f}, true},
      {45, {1, -2, 1}, true, true, {.3f, .9f}, true},
  };
  SpriteRenderer* s = Sprite("chip", "Default", 0, {1, -0.5f, 0});
  s->size = {1, 2};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rotation " << c.rotation << " scale " << c.scale.x << ","
                                      << c.scale.y << " flips " << c.flipX << c.flipY);
    s->transform().localRotation = c.rotation;
    s->transform().localScale = c.scale;
    s->flipX = c.flipX;
    s->flipY = c.flipY;
    s->pivot = c.pivot;
    Step();
    ASSERT_EQ(Names(DrawItem::Kind::Sprite).size(), 1u);
    // Item 0 is the camera's Clear, so the only sprite is item 1.
    const DrawItem& item = Drawn()[1];
    Vector2 pivotPoint = camera->WorldToScreenPoint(s->transform().position()).xy();
    EXPECT_NEAR(item.position.x, pivotPoint.x, 1e-2f);
    EXPECT_NEAR(item.position.y, pivotPoint.y, 1e-2f);
    // Flipping both ways equals half a turn, so an item may describe the same picture with other
    // flags and another rotation than the sprite has. Only whether the two flags differ says that
    // the picture is mirrored, and for the same reason each corner below is matched to the nearest
    // drawn one instead of by index.
    EXPECT_EQ(item.flipX != item.flipY, c.mirrored);
    // The same four corners, whatever way round they are described.
    for (Vector2 expected : ExpectedCorners(*s, *camera)) {
      float nearest = 1e9f;
      for (Vector2 corner : item.Corners())
        nearest = std::min(nearest, Vector2::Distance(corner, expected));
      EXPECT_LT(nearest, 1e-2f) << "corner (" << expected.x << ", " << expected.y << ")";
    }
  }
  // Plainly: one unit is 192 pixels, and (1, -0.5) lands right of and below the centre.
  s->transform().localRotation = 0;
  s->transform().localScale = {1, 1, 1};
  s->flipX = s->flipY = false;
  Step();
  const DrawItem& plain = Drawn()[1];
  EXPECT_NEAR(plain.position.x, 540 + 192, 1e-3f);
  EXPECT_NEAR(plain.position.y, 960 - 96, 1e-3f);
  EXPECT_NEAR(plain.size.x, 192, 1e-3f);
  EXPECT_NEAR(plain.size.y, 384, 1e-3f);
}

TEST_F(DrawListTest, LinesAndTextsCarryPixelGeometry) {
  GameObject* bolt = Make("Bolt");
  bolt->transform().localPosition = {1, 1, 0};
  auto* line = bolt->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositionCount(3);
  line->SetPosition(1, {1, 0, 0});
  line->SetPosition(2, {1, 1, 0});
  line->startWidth = 0.5f;
  line->SetColor({1, 1, 0, 0.5f});
  GameObject* bubble = Make("Bubble");
  bubble->transform().localScale = {2, 2, 1};
  auto* text = bubble->AddComponent<TextMesh>();
  text->text = "+60";
  text->characterSize = 0.5f;  // with font size 10: half a unit, twice as big by the scale
  text->anchor = TextAnchor::LowerCenter;
  Step();
  const DrawItem* lineItem = nullptr;
  const DrawItem* textItem = nullptr;
  for (const DrawItem& item : Drawn()) {
    if (item.kind == DrawItem::Kind::Line) lineItem = &item;
    if (item.kind == DrawItem::Kind::Text) textItem = &item;
  }
  ASSERT_TRUE(lineItem && textItem);
  const LineShape& shape = lineItem->line();
  // The first point was never set and stays at the local origin. With the object at (1, 1) it
  // lands at 540 + 192 = 732 and 960 + 192 = 1152; each further unit adds 192. The width of 0.5
  // units becomes 96 pixels.
  EXPECT_EQ(shape.points, (std::vector<Vector2>{{732, 1152}, {924, 1152}, {924, 1344}}));
  EXPECT_FLOAT_EQ(shape.width, 96);
  EXPECT_EQ(lineItem->color, (Color{1, 1, 0, 0.5f}));
  EXPECT_EQ(shape.endColor, (Color{1, 1, 0, 0.5f}));
  const TextLabel& label = textItem->label();
  EXPECT_EQ(label.text, "+60");
  // Character size 0.5 at font size 10 gives half a unit, the object's scale of 2 makes it one
  // unit, and one unit is 192 pixels.
  EXPECT_FLOAT_EQ(label.fontSize, 192);
  EXPECT_EQ(label.anchor, TextAnchor::LowerCenter);
  EXPECT_EQ(textItem->position, (Vector2{540, 960}));
}

// Pictures, texts and lines each carry the pass of the camera that drew them,
// their layer's position, their order and, on a clipped layer, the clip as
// that camera sees it; items of an unclipped layer carry none.
TEST_F(DrawListTest, EveryWorldItemCarriesItsCameraLayerOrderAndClip) {
  SortingLayers::Set({"Board", "Chips", "Effects"});
  // The clip spans x -1 to 1 and y -1.5 to 1. The fixture's camera sees it from pixel (348, 672)
  // with size 384 × 480. The wide camera shows 96 pixels per unit from (2, -1), so it sees the
  // same area from (252, 912) with size 192 × 240.
  const Rect board{-1, -1.5f, 2, 2.5f};
  SortingLayers::SetClip("Chips", board);
  auto* wide = Make("WideCamera")->AddComponent<Camera>();
  wide->transform().localPosition = {2, -1, -10};
  wide->orthographicSize = 10;
  wide->depth = 1;
  wide->clearScreen = false;
  enum class Kind { Sprite, Text, Line };
  struct Case {
    Kind kind;
    const char* name;
    const char* layer;
    int order;
  };
  // The sorting orders are all different, which lets the search below tell the two lines apart, as
  // lines show no name. A new case needs an order of its own.
  const Case cases[] = {
      {Kind::Sprite, "chip", "Chips", 3},  {Kind::Text, "score", "Chips", -1},
      {Kind::Line, "bolt", "Chips", 2},    {Kind::Sprite, "spark", "Effects", 7},
      {Kind::Text, "label", "Board", 0},   {Kind::Sprite, "cell", "Board", -4},
      {Kind::Line, "beam", "Effects", -2},
  };
  for (const Case& c : cases) {
    GameObject* o = Make(c.name);
    o->transform().localPosition = {0.25f, 0.5f, 0};
    Renderer* r = nullptr;
    if (c.kind == Kind::Sprite) {
      auto* sprite = o->AddComponent<SpriteRenderer>();
      sprite->sprite = c.name;
      r = sprite;
    } else if (c.kind == Kind::Text) {
      auto* text = o->AddComponent<TextMesh>();
      text->text = c.name;
      r = text;
    } else {
      auto* line = o->AddComponent<LineRenderer>();
      line->SetPositionCount(2);
      line->SetPosition(1, {0.5f, 0.5f, 0});
      r = line;
    }
    r->sortingLayerName = c.layer;
    r->sortingOrder = c.order;
  }
  // The name a picture or text shows (lines are told apart by their order).
  auto nameOf = [](const DrawItem& item) -> std::string {
    return item.kind == DrawItem::Kind::Text ? item.label().text : std::string(item.sprite);
  };
  for (int frame = 0; frame < 2; ++frame) {  // made afresh, then kept from the last frame
    Step();
    const Camera* passes[] = {camera, wide};
    for (int pass = 0; pass < 2; ++pass) {
      const Affine2 toScreen = passes[pass]->WorldToScreenMatrix();
      const Vector2 a = toScreen.Apply({board.x, board.y});
      const Vector2 b = toScreen.Apply({board.xMax(), board.yMax()});
      for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << ", pass " << pass << ", frame " << frame);
        const DrawItem* found = nullptr;
        int count = 0;
        for (const DrawItem& item : Drawn()) {
          if (item.camera != pass || item.kind == DrawItem::Kind::Clear) continue;
          const bool line = item.kind == DrawItem::Kind::Line;
          if (line != (c.kind == Kind::Line) || item.sortingOrder != c.order) continue;
          if (!line && nameOf(item) != c.name) continue;
          found = &item;
          ++count;
        }
        // Exactly one match is required: none means the pass lost the item, and two would mean it
        // was drawn twice.
        ASSERT_EQ(count, 1);
        EXPECT_EQ(found->sortingLayer, SortingLayers::IndexOf(c.layer));
        const bool clipped = std::string_view(c.layer) == "Chips";
        EXPECT_EQ(found->clipped, clipped);
        if (clipped) {
          // The smaller coordinate and the absolute difference give a corner and a positive size
          // whichever way round the two mapped points come out.
          EXPECT_FLOAT_EQ(found->clip.x, std::min(a.x, b.x));
          EXPECT_FLOAT_EQ(found->clip.y, std::min(a.y, b.y));
          EXPECT_FLOAT_EQ(found->clip.width, std::fabs(b.x - a.x));
          EXPECT_FLOAT_EQ(found->clip.height, std::fabs(b.y - a.y));
        } else {
          EXPECT_EQ(found->clip, Rect{});
        }
      }
    }
  }
}

TEST_F(DrawListTest, InterfaceTextScalesWithTheCanvas) {
  // This screen is half as wide and half as high as the fixture's, so the canvas scales by 0.5:
  // font size 60 becomes 30, and the 300 × 100 box becomes 150 × 50 round the centre (270, 480),
  // from (195, 455) to (345, 505).
  engine().screenWidth = 540;
  engine().screenHeight = 960;
  GameObject* root = Make("Hud");
  root->AddComponent<Canvas>();
  GameObject* label = Make("Moves", root);
  auto* rect = label->AddComponent<RectTransform>();
  rect->sizeDelta = {300, 100};
  auto* text = label->AddComponent<UIText>();
  text->text = "20";
  text->fontSize = 60;
  text->alignment = TextAnchor::UpperRight;
  Step();
  const DrawItem& item = Drawn().back();
  EXPECT_EQ(item.kind, DrawItem::Kind::UIText);
  // Interface items belong to no camera's pass and carry -1 instead of a pass number.
  EXPECT_EQ(item.camera, -1);
  EXPECT_FLOAT_EQ(item.label().fontSize, 30);
  EXPECT_EQ(item.label().alignment, TextAlignment::Right);
  EXPECT_EQ(item.Corners()[0], (Vector2{195, 455}));
  EXPECT_EQ(item.Corners()[2], (Vector2{345, 505}));
}

// The drawing order is kept from one frame to the next and only renderers that
// came, came back or changed are placed again: after any mix of changes the
// list must be in the order a full sort gives (layer, order, creation).
TEST_F(DrawListTest, DrawingOrderFollowsEveryChangeBetweenFrames) {
  std::vector<std::string> layers{"Back", "Board", "Front"};
  SortingLayers::Set(layers);
  // Default is added after Set(), so sprites can be put on it although the layers were set without
  // naming it.
  layers.push_back("Default");
  struct Shown {
    SpriteRenderer* sprite;
    std::string name;
    bool alive = true;
  };
  std::vector<Shown> sprites;
  // The fixed seed makes a run repeat the same changes, so a failure at a given frame can be
  // reproduced.
  std::mt19937 random(7);
  auto pick = [&](size_t n) { return static_cast<int>(random() % n); };
  auto add = [&] {
    const std::string name = "s" + std::to_string(sprites.size());
    sprites.push_back({Sprite(name, layers[pick(layers.size())], pick(5) - 2), name});
  };
  for (int i = 0; i < 40; ++i) add();
  bool cameraOn = true;
  auto expected = [&] {
    std::vector<const Shown*> shown;
    // The alive flag is tested before the sprite is touched, because the pointer of a destroyed
    // sprite must not be followed.
    for (const Shown& s : sprites)
      if (cameraOn && s.alive && s.sprite->isActiveAndEnabled()) shown.push_back(&s);
    // Sprites are stored in creation order and the sort is stable, so equal layer and sorting
    // order leave them as they were made. Layer positions are looked up anew on each call, which
    // keeps this right after the layers are reordered.
    std::stable_sort(shown.begin(), shown.end(), [](const Shown* a, const Shown* b) {
      const int la = SortingLayers::IndexOf(a->sprite->sortingLayerName);
      const int lb = SortingLayers::IndexOf(b->sprite->sortingLayerName);
      return la != lb ? la < lb : a->sprite->sortingOrder < b->sprite->sortingOrder;
    });
    std::vector<std::string> names;
    for (const Shown* s : shown) names.push_back(s->name);
    return names;
  };
  for (int frame = 0; frame < 400; ++frame) {
    // Zero to three changes are tried per frame, and one that picks a destroyed sprite is skipped.
    // Quiet frames therefore mix with frames where several changes meet before a single step.
    for (int change = pick(4); change > 0; --change) {  // often none at all
      Shown& s = sprites[pick(sprites.size())];
      if (!s.alive) continue;
      switch (pick(9)) {
        case 0:
        case 1:
          s.sprite->sortingOrder = pick(5) - 2;
          break;
        case 2:
          s.sprite->sortingLayerName = layers[pick(layers.size())];
          break;
        case 3:
          s.sprite->gameObject()->SetActive(!s.sprite->gameObject()->activeSelf());
          break;
        case 4:
          s.sprite->SetEnabled(!s.sprite->enabled());
          break;
        case 5:
          // Adding may move the vector's storage and leave the reference s dangling, so nothing
          // after this call in the round may use s.
          add();
          break;
        case 6:
          scene().Destroy(s.sprite->gameObject());
          // Cleared together with the Destroy() call, so neither later changes nor expected()
          // reach for the sprite again.
          s.alive = false;
          break;
        case 7:
          // With the only camera off no world sprite is drawn, so the expected list is empty,
          // while changes go on and must all show once it is back.
          cameraOn = !cameraOn;
          camera->gameObject()->SetActive(cameraOn);
          break;
        case 8:
          // Unlike the first Set(), this list names Default too, in last place. Only the outer two
          // layers swap, and sprites keep their layer names, so their order changes without any
          // renderer being touched.
          std::swap(layers[0], layers[2]);
          SortingLayers::Set(layers);
          break;
      }
    }
    Step();
    ASSERT_EQ(Names(DrawItem::Kind::Sprite), expected()) << "frame " << frame;
  }
}

// While no renderer comes, goes or comes on, last frame's order is drawn
// without an order pass, and the drawing itself checks each renderer's layer,
// order and switch. A renderer only the second camera draws must be checked
// too: the first camera's walk sees every renderer. Each change alone, after
// quiet frames, must give the order a full sort gives, for both cameras.
TEST_F(DrawListTest, AKeptOrderMeetsEveryChangeOfAQuietFrame) {
  struct Case {
    const char* what;
    std::function<void(std::vector<SpriteRenderer*>&)> change;
  };
  const std::vector<Case> cases{
      {"nothing", [](auto&) {}},
      {"an order drawn by the second camera", [](auto& s) { s[1]->sortingOrder = -5; }},
      {"an order drawn by the first camera", [](auto& s) { s[4]->sortingOrder = 9; }},
      {"a layer", [](auto& s) { s[0]->sortingLayerName = "Back"; }},
      {"a layer to the other camera", [](auto& s) { s[2]->sortingLayerName = "Map"; }},
      {"a renderer switched off", [](auto& s) { s[3]->SetEnabled(false); }},
      {"an object switched off", [](auto& s) { s[5]->gameObject()->SetActive(false); }},
      {"a renderer switched on again", [](auto& s) { s[6]->SetEnabled(true); }},
      {"the layers' order",
       [](auto&) {
         SortingLayers::Set({"Map", "Board", "Back"});
       }},
  };
  auto* map = Make("MapCamera")->AddComponent<Camera>();
  map->transform().localPosition = {0, 0, -10};
  // The map camera walks first, so the renderers on Back and Board are drawn only by the second
  // pass.
  map->depth = -1;
  map->visibleLayers = {"Map"};
  camera->visibleLayers = {"Back", "Board"};
  for (const Case& c : cases) {
    SortingLayers::Set({"Back", "Board", "Map"});
    std::vector<SpriteRenderer*> sprites;
    // With orders i % 3, Board holds 0, 1, 3 and 6, Back holds 2 and 5, and Map holds 4 and 7.
    // Setting sprite 1 to order -5 must bring it before 0 and 3, and setting sprite 4 to 9 must
    // put it after 7.
    const char* layers[] = {"Board", "Board", "Back", "Board", "Map", "Back", "Board", "Map"};
    for (int i = 0; i < 8; ++i)
      sprites.push_back(Sprite(std::string(c.what) + std::to_string(i), layers[i], i % 3));
    // Switched off in every case before the quiet frames, so that the case switching it on brings
    // back a renderer the kept order has been without.
    sprites[6]->SetEnabled(false);
    for (int quiet = 0; quiet < 3; ++quiet) Step();
    c.change(sprites);
    Step();
    std::vector<std::pair<int, std::string>> expected;
    for (const Camera* seer : std::vector<const Camera*>{map, camera}) {
      // Each pass opens with its Clear, which has no name. The list is empty only before the first
      // pass, so this gives 0 for the map camera and 1 for the other.
      expected.emplace_back(static_cast<int>(expected.empty() ? 0 : 1), "");
      std::vector<SpriteRenderer*> shown;
      for (SpriteRenderer* s : sprites)
        if (s->isActiveAndEnabled() &&
            std::ranges::find(seer->visibleLayers, s->sortingLayerName) !=
                seer->visibleLayers.end())
          shown.push_back(s);
      // A camera's visible layers only select: the order comes from SortingLayers. After the
      // layers are reordered the second camera must draw Board before Back, although its own list
      // names Back first.
      std::stable_sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
        return std::pair(SortingLayers::IndexOf(a->sortingLayerName), a->sortingOrder) <
               std::pair(SortingLayers::IndexOf(b->sortingLayerName), b->sortingOrder);
      });
      for (const SpriteRenderer* s : shown) expected.emplace_back(seer == map ? 0 : 1, s->sprite);
    }
    std::vector<std::pair<int, std::string>> drawn;
    for (const DrawItem& item : Drawn()) drawn.emplace_back(item.camera, item.sprite);
    EXPECT_EQ(drawn, expected) << "after " << c.what;
    // Removed and stepped away before the next case, so the next comparison sees only its own
    // eight sprites.
    for (SpriteRenderer* s : sprites) scene().Destroy(s->gameObject());
    Step();
  }
}

// The world map of each object, computed from scratch through its parents.
Affine2 FreshWorld(const Transform& t) {
  const Affine2 own = Affine2::TRS(t.localPosition.xy(), t.localRotation, t.localScale.xy());
  // The product is built from the root down, (root × middle) × leaf. The grouping matters, because
  // float rounding depends on it and the results are compared exactly.
  return t.parent() ? FreshWorld(*t.parent()) * own : own;
}

// Compares with == and no tolerance: a kept map must be the very numbers a fresh computation
// gives. A nearly equal one could hide a map that missed a tiny change.
void ExpectSameMap(const Affine2& got, const Affine2& want, const std::string& what) {
  EXPECT_TRUE(got.a == want.a && got.b == want.b && got.c == want.c && got.d == want.d &&
              got.tx == want.tx && got.ty == want.ty)
      << what << ": (" << got.a << " " << got.b << " " << got.c << " " << got.d << " " << got.tx
      << " " << got.ty << ") instead of (" << want.a << " " << want.b << " " << want.c << " "
      << want.d << " " << want.tx << " " << want.ty << ")";
}

// World maps and placed sprites are kept while nothing they come from changes;
// every change up the chain of parents, of the parent itself, of the sprite or
// of the camera must give exactly what a fresh computation gives, both to game
// code asking between frames and in the draw list.
TEST_F(DrawListTest, KeptWorldMapsAndSpritesFollowEveryChange) {
  GameObject* root = Make("Root");
  GameObject* mid = Make("Mid", root);
  GameObject* other = Make("Other");
  other->transform().localPosition = {-1, 2, 0};
  SpriteRenderer* leaf = Sprite("leaf", "Default", 0, {0.5f, 0.25f, 0});
  leaf->gameObject()->SetParent(mid, false);
  leaf->size = {1, 2};
  // A text on the same object is kept placed the same way.
  auto* label = leaf->gameObject()->AddComponent<TextMesh>();
  label->text = "+60";
  Transform& t = leaf->transform();
  GameObject* spare = nullptr;
  // The changes pile up: each works on the scene the earlier ones left, so their order is part of
  // the test. Moving or removing one alters what the later ones exercise.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"the root moves",
       [&] {
         root->transform().localPosition = {1, -1, 0};
       }},
      {"the middle turns", [&] { mid->transform().localRotation = 30; }},
      {"the root grows",
       [&] {
         root->transform().localScale = {2, 0.5f, 1};
       }},
      {"the leaf turns back", [&] { t.localRotation = -30; }},
      {"nothing again", [] {}},
      {"a turn of -0", [&] { mid->transform().localRotation = -0.f; }},
      {"another parent", [&] { t.SetParent(&other->transform(), false); }},
      {"the new parent moves",
       [&] {
         other->transform().localPosition = {2, 0, 0};
       }},
      {"no parent", [&] { t.SetParent(nullptr); }},
      {"back under the middle", [&] { t.SetParent(&mid->transform()); }},
      {"the old parent goes, a new one comes",
       [&] {
         // The leaf is taken out before mid is destroyed, so it is no longer mid's child when mid
         // goes. The pointer mid is dead from here on, and the later steps use the root's new
         // child instead.
         t.SetParent(nullptr, false);
         scene().DestroyImmediate(mid);
         spare = Make("Spare", root);
         spare->transform().localPosition = {0.25f, 0, 0};
         t.SetParent(&spare->transform(), false);
       }},
      {"the camera moves",
       [&] {
         camera->transform().localPosition = {0.5f, 0.5f, -10};
       }},
      {"the camera zooms", [&] { camera->orthographicSize = 4; }},
      {"the sprite's size",
       [&] {
         leaf->size = {2, 1};
       }},
      {"the sprite's pivot",
       [&] {
         leaf->pivot = {0, 1};
       }},
      {"a flip", [&] { leaf->flipX = true; }},
      {"a mirroring scale",
       [&] {
         t.localScale = {-1, 1, 1};
       }},
      // A sprite that only moves keeps all of its rectangle but the point;
      // anything else changing in the same frame must still be placed anew.
      {"the mirrored, flipped sprite moves",
       [&] {
         t.localPosition = {0.75f, -0.5f, 0};
       }},
      {"it moves and grows at once",
       [&] {
         t.localPosition = {0.25f, 0.5f, 0};
         leaf->size = {1.5f, 1};
       }},
      {"it moves and its flip goes at once",
       [&] {
         t.localPosition = {0, 0.5f, 0};
         leaf->flipX = false;
       }},
      {"it moves and turns at once",
       [&] {
         t.localPosition = {0.5f, 0, 0};
         t.localRotation = 45;
       }},
      {"the camera moves past the turned sprite",
       [&] {
         camera->transform().localPosition = {-0.5f, 0.25f, -10};
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    // Asked before the step, as game code would, so a kept map must notice the change without
    // waiting for a frame. The fresh map reads the local values as they are now, so the check
    // holds whatever SetParent did to them.
    ExpectSameMap(t.LocalToWorld(), FreshWorld(t), what + ", asked between frames");
    Step();
    ExpectSameMap(t.LocalToWorld(), FreshWorld(t), what);
    DrawItem want;
    // The reference rectangle comes from the same PlaceQuad call on a fresh matrix, which allows
    // exact comparison of every part, down to the flip flags and the rotation.
    PlaceQuad(want, camera->WorldToScreenMatrix() * FreshWorld(t), leaf->size, leaf->pivot,
              leaf->flipX, leaf->flipY);
    ASSERT_EQ(Names(DrawItem::Kind::Sprite), std::vector<std::string>{"leaf"}) << what;
    const DrawItem& got = Drawn()[1];
    EXPECT_TRUE(got.position == want.position && got.size == want.size && got.pivot == want.pivot &&
                got.rotation == want.rotation && got.flipX == want.flipX && got.flipY == want.flipY)
        << what << ": drawn at (" << got.position.x << ", " << got.position.y << ") size ("
        << got.size.x << ", " << got.size.y << ") turned " << got.rotation << ", placed anew at ("
        << want.position.x << ", " << want.position.y << ") size (" << want.size.x << ", "
        << want.size.y << ") turned " << want.rotation;
    DrawItem wantText;
    // A text has no rectangle of its own, so an empty quad gives its point and turn. The returned
    // height times the label's line height must equal the font size, which makes the text follow
    // the camera's zoom and its parents' scale too.
    const float unitHeight =
        PlaceQuad(wantText, camera->WorldToScreenMatrix() * FreshWorld(t), {0, 0}, {0.5f, 0.5f});
    // Found by kind rather than by index, since the sprite on the same object is in the list as
    // well.
    const auto text = std::find_if(Drawn().begin(), Drawn().end(), [](const DrawItem& item) {
      return item.kind == DrawItem::Kind::Text;
    });
    ASSERT_NE(text, Drawn().end()) << what;
    EXPECT_TRUE(text->position == wantText.position && text->size == wantText.size &&
                text->pivot == wantText.pivot && text->rotation == wantText.rotation &&
                text->flipX == wantText.flipX && text->flipY == wantText.flipY &&
                text->label().fontSize == label->lineHeight() * unitHeight)
        << what << ": text at (" << text->position.x << ", " << text->position.y << ") turned "
        << text->rotation << " font " << text->label().fontSize << ", placed anew at ("
        << wantText.position.x << ", " << wantText.position.y << ") turned " << wantText.rotation;
  }
}

}  // namespace
