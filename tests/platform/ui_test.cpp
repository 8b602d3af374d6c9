/*
 * Checks where canvas elements land on the screen and how pointer input reaches them.
 * InterfaceTest sets up the screen and the canvas and makes elements; ButtonClicks adds a button,
 * a cover and a probe that counts clicks; ChangedBetweenFrames alters that scene between two
 * frames, with drawing on and off. Input is given to the headless backend and read at the next
 * Step, so the input tests move, press or touch first, then step, then look at clicks, slider
 * values or the pointer-over-interface flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/canvas.h"
#include "platform/frame_output.h"
#include "platform/rect_transform.h"
#include "platform/time.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_slider.h"
#include "platform/ui_text.h"
#include "support/engine_fixture.h"
#include "support/ui_input.h"

// Readable rectangles in failure messages.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace {

// A canvas on a 540 × 960 screen: half the 1080 × 1920 reference, so one
// canvas unit is half a pixel.
class InterfaceTest : public EngineTest {
 protected:
  InterfaceTest() {
    engine().screenWidth = 540;
    engine().screenHeight = 960;
    canvas = Make("Canvas")->AddComponent<Canvas>();
  }
  // An element centred on its parent's centre (canvas units).
  RectTransform* Element(const std::string& name, Vector2 size, GameObject* parent = nullptr) {
    auto* rect = Make(name, parent ? parent : canvas->gameObject())->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    return rect;
  }
  // An Element with a picture, which catches the pointer unless its raycastTarget is turned off.
  GameObject* Image(const std::string& name, Vector2 size, GameObject* parent = nullptr) {
    GameObject* o = Element(name, size, parent)->gameObject();
    o->AddComponent<UIImage>();
    return o;
  }

  Canvas* canvas;
};

struct LayoutCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector3 localScale;
  Rect screen;  // expected, pixels
};

TEST_F(InterfaceTest, RectanglesFollowAnchorsPivotOffsetsAndCanvasScale) {
  // Expected rectangles start at the lower-left corner, with y upwards. In the top-left case the
  // anchor is at (0, 1920) canvas units, the offset moves the pivot to (20, 1890), and a pivot of
  // (0, 1) puts the lower-left corner at (20, 1790). Halved, that is (10, 895) with a size of 100
  // by 50 pixels.
  const LayoutCase cases[] = {
      {"centred",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       {1, 1, 1},
       {220, 455, 100, 50}},
      {"stretched with 50 margins",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-100, -100},
       {1, 1, 1},
       {25, 25, 490, 910}},
      {"top-left corner, moved in",
       {0, 1},
       {0, 1},
       {0, 1},
       {20, -30},
       {200, 100},
       {1, 1, 1},
       {10, 895, 100, 50}},
      {"right half, pivot on the right edge",
       {.5f, 0},
       {1, 1},
       {1, .5f},
       {0, 0},
       {0, 0},
       {1, 1, 1},
       {270, 0, 270, 960}},
      {"scaled about its pivot",
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {0, 0},
       {200, 100},
       {2, 2, 1},
       {270, 480, 200, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The size is added to the span between the anchors: it is the whole size where they coincide
    // and a difference where they are apart. In the stretched case 1080 - 100 leaves 980 units, or
    // 490 pixels.
    RectTransform* rect = Element(c.what, c.sizeDelta);
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    rect->anchoredPosition = c.anchoredPosition;
    // Scaling keeps the pivot in place. In the last case the pivot is the lower-left corner, at
    // pixel (270, 480), so doubling grows the rectangle up and to the right only, from 100 by 50
    // to 200 by 100 pixels.
    rect->transform().localScale = c.localScale;
    Rect r = rect->GetScreenRect();
    EXPECT_NEAR(r.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(r.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(r.width, c.screen.width, 1e-3f);
    EXPECT_NEAR(r.height, c.screen.height, 1e-3f);
  }
}

TEST_F(InterfaceTest, ChildrenLayOutInsideTheirParentsMovedRectangle) {
  // The right half of the canvas, slid up 100 units by its transform (as a clip would).
  RectTransform* half = Element("Half", {0, 0});
  half->anchorMin = {.5f, 0};
  half->anchorMax = {1, 1};
  half->transform().localPosition = {0, 100, 0};
  // Its lower half, under a plain grouping object that passes the rectangle on.
  GameObject* group = Make("Group", half->gameObject());
  RectTransform* lower = Element("Lower", {0, 0}, group);
  lower->anchorMin = {0, 0};
  lower->anchorMax = {1, .5f};
  // The half starts at (540, 100) canvas units with the slide included, and its lower half is 540
  // by 960 units from there; halved, that gives the pixels expected here.
  EXPECT_EQ(lower->GetScreenRect(), (Rect{270, 50, 270, 480}));
  EXPECT_EQ(lower->rect(), (Rect{-270, -480, 540, 960})) << "canvas units around the pivot";

  // A portrait reference on a square screen: width, height or a log blend of both.
  engine().screenWidth = engine().screenHeight = 1080;
  // Matching the width gives 1080 / 1080 = 1 and matching the height 1080 / 1920 = 0.5625. Halfway
  // between their logarithms is the square root of the product, 0.75, where a plain average would
  // give 0.78125.
  const std::pair<float, float> matches[] = {{0.f, 1.f}, {1.f, 0.5625f}, {0.5f, 0.75f}};
  for (auto [match, scale] : matches) {
    canvas->matchWidthOrHeight = match;
    EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5f) << "match " << match;
  }
}

// Counts clicks, and in its Update what the game would see of them.
struct ClickProbe : Component {
  int clicks = 0;
  // One entry for each Update since the list was last cleared, so the first and last entries show
  // the count in the press frame and in the release frame.
  std::vector<int> seenInUpdate;
  void Update() override { seenInUpdate.push_back(clicks); }
};

enum class Spot { Button, Icon, Label, Away };
enum class Pointer { Mouse, Touch };

struct ClickCase {
  const char* what;
  Pointer pointer;
  Spot press, release;
  // Press and release are then both given before a single Step, so one frame has to see the whole
  // click.
  bool sameFrame = false;
  bool interactable = true;
  bool coverActive = false;
  bool coverCatches = true;
  int clicks;
};

class ButtonClicks : public InterfaceTest {
 protected:
  ButtonClicks() {
    // A 400 × 200 button at the centre, an icon on its right part, a label
    // over all of it, and a cover over its left part drawn after it.
    GameObject* b = Image("Button", {400, 200});
    button = b->AddComponent<UIButton>();
    // Moved 140 units, or 70 pixels, to the right: the icon covers 315 to 365 across, still inside
    // the button.
    Image("Icon", {100, 100}, b)->GetComponent<RectTransform>()->anchoredPosition = {140, 0};
    GameObject* label = Element("Label", {400, 200}, b)->gameObject();
    label->AddComponent<UIText>()->text = "Play";
    // A later sibling of the button, so it lies on top. It covers 170 to 270 across, which takes
    // in the Button spot at x 250 but neither the Label spot at 300 nor the Icon spot at 340.
    cover = Image("Cover", {200, 200});
    cover->GetComponent<RectTransform>()->anchoredPosition = {-100, 0};
    cover->SetActive(false);
    probe = Make("Probe")->AddComponent<ClickProbe>();
    button->onClick.push_back([this] { ++probe->clicks; });
  }
  Vector2 At(Spot spot) {
    switch (spot) {
      case Spot::Button:
        return {250, 480};  // left of the centre, under the cover when it is shown
      case Spot::Icon:
        return {340, 480};
      case Spot::Label:
        return {300, 500};
      case Spot::Away:
        // Away uses the return after the switch, a point clear of the button and the cover.
        break;
    }
    return {50, 50};
  }
  void Press(Pointer p, Vector2 at) {
    if (p == Pointer::Mouse) {
      driver.backend().MoveMouse(at);
      driver.backend().PressMouse();
    } else {
      // Release must use the same finger number, as it ties the end of the touch to its start. The
      // number need not be 0 for a touch to click.
      driver.backend().BeginTouch(3, at);
    }
  }
  void Release(Pointer p, Vector2 at) {
    if (p == Pointer::Mouse) {
      // Moved first, so that the mouse button goes up at the release spot and not where it was
      // pressed.
      driver.backend().MoveMouse(at);
      driver.backend().ReleaseMouse();
    } else {
      driver.backend().MoveTouch(3, at);
      driver.backend().EndTouch(3);
    }
  }

  UIButton* button;
  GameObject* cover;
  ClickProbe* probe;
};

TEST_F(ButtonClicks, AClickIsAPressAndAReleaseOverTheSameButton) {
  const ClickCase cases[] = {
      {"mouse on the button", Pointer::Mouse, Spot::Button, Spot::Button, false, true, false, true,
       1},
      {"touch on the button", Pointer::Touch, Spot::Button, Spot::Button, false, true, false, true,
       1},
      {"touch tap within one frame", Pointer::Touch, Spot::Button, Spot::Button, true, true, false,
       true, 1},
      {"mouse click within one frame", Pointer::Mouse, Spot::Label, Spot::Icon, true, true, false,
       true, 1},
      {"on the button's icon", Pointer::Mouse, Spot::Icon, Spot::Icon, false, true, false, true, 1},
      {"on the button's label", Pointer::Touch, Spot::Label, Spot::Label, false, true, false, true,
       1},
      {"released away", Pointer::Mouse, Spot::Button, Spot::Away, false, true, false, true, 0},
      {"pressed away", Pointer::Touch, Spot::Away, Spot::Button, false, true, false, true, 0},
      {"not interactable", Pointer::Mouse, Spot::Button, Spot::Button, false, false, false, true,
       0},
      {"under a cover", Pointer::Mouse, Spot::Button, Spot::Button, false, true, true, true, 0},
      {"under a cover that lets the pointer through", Pointer::Touch, Spot::Button, Spot::Button,
       false, true, true, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so the settings and the probe's records are set afresh for
    // each.
    button->interactable = c.interactable;
    cover->SetActive(c.coverActive);
    cover->GetComponent<UIImage>()->raycastTarget = c.coverCatches;
    probe->clicks = 0;
    probe->seenInUpdate.clear();
    Press(c.pointer, At(c.press));
    if (!c.sameFrame) Step();
    Release(c.pointer, At(c.release));
    Step();
    EXPECT_EQ(probe->clicks, c.clicks);
    EXPECT_EQ(probe->seenInUpdate.back(), c.clicks) << "the click lands before Update";
    if (!c.sameFrame) {
      // The first entry comes from the step that saw the press alone.
      EXPECT_EQ(probe->seenInUpdate.front(), 0) << "not on the press";
    }
  }
}

// The interface is laid out once and kept while nothing it was made from
// changes; a change made between frames, by a setter or straight to a field,
// is what the next press meets, drawn or not.
enum class Change {
  None,
  ButtonOff,
  ButtonTakenOutOfTheCanvas,
  ControlDisabled,
  EverythingThereDisabled,
  MovedByAnchors,
  MovedByTransform,
  Shrunk,
  PictureLetsThrough,
  CoverShown,
  SeeThroughCoverShown,
  PopupAdded,
  ScreenNarrowed,
};

struct ChangeCase {
  const char* what;
  Change change;
  Spot press;
  bool over;  // the pointer is over the interface at the press
  int clicks;
};

// The two results are separate: a disabled control or a cover leaves a picture under the pointer,
// so the pointer is still over the interface although no click comes.
const ChangeCase kChangeCases[] = {
    {"nothing changed", Change::None, Spot::Button, true, 1},
    {"button switched off", Change::ButtonOff, Spot::Button, false, 0},
    {"button taken out of the canvas", Change::ButtonTakenOutOfTheCanvas, Spot::Button, false, 0},
    {"button's control disabled, its picture still catches the pointer", Change::ControlDisabled,
     Spot::Button, true, 0},
    {"button's control, picture and label disabled", Change::EverythingThereDisabled, Spot::Label,
     false, 0},
    {"button moved away by its anchors", Change::MovedByAnchors, Spot::Button, false, 0},
    {"button moved away by its transform", Change::MovedByTransform, Spot::Button, false, 0},
    {"button shrunk to nothing", Change::Shrunk, Spot::Label, false, 0},
    {"button's picture lets the pointer through, the icon still catches it",
     Change::PictureLetsThrough, Spot::Icon, true, 1},
    {"cover shown", Change::CoverShown, Spot::Button, true, 0},
    {"cover shown but lets the pointer through", Change::SeeThroughCoverShown, Spot::Button, true,
     1},
    {"a new popup over everything", Change::PopupAdded, Spot::Button, true, 0},
    {"the canvas scaled by a narrower screen", Change::ScreenNarrowed, Spot::Button, false, 0},
};

class ChangedBetweenFrames : public ButtonClicks,
                             public ::testing::WithParamInterface<std::tuple<ChangeCase, bool>> {
 protected:
  void Apply(Change change) {
    GameObject* b = button->gameObject();
    switch (change) {
      case Change::None:
        break;
      case Change::ButtonOff:
        b->SetActive(false);
        break;
      case Change::ButtonTakenOutOfTheCanvas:
        // The icon and the label go along as children, so nothing is left on the canvas at the
        // spot.
        b->SetParent(nullptr);
        break;
      case Change::ControlDisabled:
        button->SetEnabled(false);
        break;
      case Change::EverythingThereDisabled:
        // The icon's picture stays enabled, but it begins at x 315, beyond the Label spot at 300,
        // so it cannot catch this press.
        button->SetEnabled(false);
        b->GetComponent<UIImage>()->SetEnabled(false);
        scene().Find("Label")->GetComponent<UIText>()->SetEnabled(false);
        break;
      case Change::MovedByAnchors:
        // 600 units are 300 pixels: the button now covers 730 to 830 up, clear of the spot at 480.
        // The transform case below moves it as far down, to 130 to 230.
        b->GetComponent<RectTransform>()->anchoredPosition = {0, 600};
        break;
      case Change::MovedByTransform:
        b->transform().localPosition = {0, -600, 0};
        break;
      case Change::Shrunk:
        // Only the button's own rectangle shrinks. The label keeps its 400 by 200 units around the
        // same centre, and the case expects it not to catch the pointer by itself.
        b->GetComponent<RectTransform>()->sizeDelta = {0, 0};
        break;
      case Change::PictureLetsThrough:
        // The press lands on the icon, and the click still goes to the button above it in the
        // hierarchy.
        b->GetComponent<UIImage>()->raycastTarget = false;
        break;
      case Change::SeeThroughCoverShown:
        cover->GetComponent<UIImage>()->raycastTarget = false;
        // Goes on to show the cover, so this case differs from CoverShown in the pointer setting
        // alone.
        [[fallthrough]];
      case Change::CoverShown:
        cover->SetActive(true);
        break;
      case Change::PopupAdded:
        // Fills the whole canvas and, made last, lies over the button.
        Image("Popup", {1080, 1920});
        break;
      case Change::ScreenNarrowed:
        // The canvas centre moves to x 100 and the scale cannot grow beyond 0.5, so the button
        // reaches x 200 at the furthest and the spot at 250 is off it.
        engine().screenWidth = 200;
        break;
    }
  }
};

TEST_P(ChangedBetweenFrames, APressMeetsTheInterfaceAsItIsNow) {
  const auto& [c, drawn] = GetParam();
  SCOPED_TRACE(::testing::Message() << c.what << (drawn ? ", drawn" : ", not drawn"));
  driver.backend().SetDrawing(drawn);
  // Laid out for the pointer (and the picture) with the mouse over the spot.
  driver.backend().MoveMouse(At(c.press));
  Step(2);
  // Makes sure the spot was over the interface beforehand, so that a false after the press comes
  // from the change.
  ASSERT_TRUE(Input::IsPointerOverUI());
  Apply(c.change);
  // No Step lies between the change and the press, so a layout kept from the frames before would
  // give the old answer here.
  Press(Pointer::Mouse, At(c.press));
  Step();
  EXPECT_EQ(Input::IsPointerOverUI(), c.over);
  Release(Pointer::Mouse, At(c.press));
  Step();
  EXPECT_EQ(probe->clicks, c.clicks);
}

// Pairs each of the 13 changes with drawing off and on, 26 runs in all.
INSTANTIATE_TEST_SUITE_P(Interface, ChangedBetweenFrames,
                         ::testing::Combine(::testing::ValuesIn(kChangeCases), ::testing::Bool()));

TEST_F(ButtonClicks, AButtonSwitchedBackOnOrPopupDestroyedIsHitAgain) {
  // Goes with the list below by index: show[i] undoes hide[i].
  const std::pair<const char*, std::function<void()>> hide[] = {
      {"switched off", [&] { button->gameObject()->SetActive(false); }},
      {"under a popup",
       [&] {
         Image("Popup", {1080, 1920});
       }},
  };
  const std::function<void()> show[] = {
      [&] { button->gameObject()->SetActive(true); },
      [&] { scene().DestroyImmediate(scene().Find("Popup")); },
  };
  for (size_t i = 0; i < std::size(hide); ++i) {
    SCOPED_TRACE(hide[i].first);
    probe->clicks = 0;
    driver.backend().MoveMouse(At(Spot::Button));
    hide[i].second();
    Step(2);
    // The helper must report failure while the button is hidden; had its click got through, the
    // count at the end would be 2.
    EXPECT_TRUE(ClickButton(driver, "Button") == false);
    // The press follows with no Step between, so it must itself find the button that has just come
    // back. The popup is destroyed at once for this, not at the end of the frame.
    show[i]();
    Press(Pointer::Touch, At(Spot::Button));
    Step();
    Release(Pointer::Touch, At(Spot::Button));
    Step();
    EXPECT_EQ(probe->clicks, 1);
  }
}

TEST_F(ButtonClicks, PointerIsOverTheInterfaceOnlyOverRaycastTargets) {
  GameObject* glass = Image("Glass", {1080, 400});  // a see-through strip along the middle
  glass->GetComponent<UIImage>()->raycastTarget = false;
  GameObject* hidden = Image("Hidden", {1080, 1920});
  hidden->SetActive(false);
  // The third spot is on the glass but left of the button, which begins at x 170, so only the
  // see-through strip is there.
  const std::pair<Vector2, bool> spots[] = {{At(Spot::Button), true},
                                            {At(Spot::Label), true},
                                            {{100, 480}, false},
                                            {At(Spot::Away), false}};
  for (auto [spot, over] : spots) {
    SCOPED_TRACE(::testing::Message() << "at (" << spot.x << ", " << spot.y << ")");
    driver.backend().MoveMouse(spot);
    Step();
    EXPECT_EQ(Input::IsPointerOverUI(), over);
  }
  // The first touch counts as well as the mouse (which is away now).
  driver.backend().BeginTouch(0, At(Spot::Icon));
  Step();
  EXPECT_TRUE(Input::IsPointerOverUI());
  driver.backend().EndTouch(0);
  // The first step takes in the end of the touch, and the flag is read a frame later.
  Step();
  Step();
  EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(InterfaceTest, AnIdleMouseNeverCoversTheScreen) {
  Image("Backdrop", {1080, 1920});  // catches the pointer everywhere, the corner included
  Step();
  EXPECT_FALSE(Input::IsPointerOverUI()) << "a mouse that never moved is not a pointer";
  // Half a pixel is enough for the mouse to count as moved.
  driver.backend().MoveMouse({0, 0.5f});
  Step();
  EXPECT_TRUE(Input::IsPointerOverUI());
}

// The game's own frame hooks come after the engine's interface and drawing,
// so they see the pointer already placed and the draw list already built.
TEST_F(InterfaceTest, GameFrameHooksSeeWhatTheEngineMadeOfTheFrame) {
  Image("Backdrop", {1080, 1920});
  std::vector<bool> overInterface;
  std::vector<size_t> imagesDrawn;
  // Both hooks write to this test's local vectors by reference, so they must not run once the test
  // body has ended.
  engine().inputFilters.push_back(
      [&](InputSnapshot& input) { overInterface.push_back(input.pointerOverUI); });
  engine().frameBuilders.push_back([&](FrameOutput& frame) {
    imagesDrawn.push_back(
        std::count_if(frame.drawList.begin(), frame.drawList.end(),
                      [](const DrawItem& item) { return item.kind == DrawItem::Kind::UIImage; }));
  });
  driver.backend().MoveMouse({270, 480});
  Step();
  // A single Step must run each hook once, hence one entry in each list.
  EXPECT_EQ(overInterface, std::vector<bool>{true});
  EXPECT_EQ(imagesDrawn, std::vector<size_t>{1});
}

TEST_F(InterfaceTest, SliderFollowsADragFromItsPress) {
  // 800 canvas units wide at the centre: pixels 70 .. 470.
  GameObject* bar = Image("Bar", {800, 60});
  auto* slider = bar->AddComponent<UISlider>();
  RectTransform* fill = Element("Fill", {0, 0}, bar);
  fill->Stretch();
  // The slider shows its value through this rectangle's right anchor, so anchorMax.x can be read
  // as the value.
  slider->fillRect = fill;
  std::vector<float> changes;
  slider->onValueChanged.push_back([&](float v) { changes.push_back(v); });
  auto& input = driver.backend();
  // The value is the distance along the bar: (170 - 70) / 400 = 0.25. Likewise x 370 gives 0.75,
  // and 530, past the right end at 470, is held at 1.
  input.MoveMouse({170, 480});
  input.PressMouse();
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  input.MoveMouse({370, 900});  // off the bar: the drag goes on
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  input.MoveMouse({530, 480});
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 1.f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.f);
  input.ReleaseMouse();
  Step();
  // The left end of the bar: were the drag still on, this would add a change to 0.
  input.MoveMouse({70, 480});
  Step();
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.f})) << "no change after the release";

  slider->interactable = false;
  // The mouse is still at the left end, so a press that counted would drop the value from 1 to 0.
  input.PressMouse();
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 1.f);
  input.ReleaseMouse();
  // Code can set the value even while interactable is false, which stops the pointer only.
  slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.5f) << "set by code, shown the same way";
}

TEST_F(ButtonClicks, TestHelpersClickThroughTheRealInputPath) {
  EXPECT_TRUE(ClickButton(driver, "Button"));
  EXPECT_TRUE(TapButton(driver, "Icon") == false) << "the icon holds no button itself";
  EXPECT_TRUE(TapButton(driver, "Button"));
  // One from the click and one from the tap; the try on the icon added none.
  EXPECT_EQ(probe->clicks, 2);

  Image("Popup", {1080, 1920});
  // Keeps the whole result and not just a bool, since its message has to name what lies over the
  // button.
  auto covered = ClickButton(driver, "Button");
  EXPECT_FALSE(covered);
  EXPECT_NE(std::string(covered.message()).find("covered"), std::string::npos);
  EXPECT_NE(std::string(covered.message()).find("Popup"), std::string::npos);
  EXPECT_FALSE(ClickButton(driver, "NoSuchButton"));
  EXPECT_EQ(probe->clicks, 2);
}

}  // namespace
