/*
 * Supplies the parts from which the pages are put together: panels, cards, texts, buttons,
 * pictures and the page entries themselves. Nearly everything placed on a panel starts as a Box,
 * which gives it a RectTransform, and the other methods add components to that. A page is built by
 * making a panel, filling it, and then passing it to AddPage, which registers it with the UI
 * assistant. Two free functions let button handlers reach the session and the assistant.
 */
#include "content/pages/page_builder.h"

#include "audio/audio_assistant.h"
#include "audio/button_sound.h"
#include "audio/mute_icon.h"
#include "content/pages/card_fit.h"
#include "hud/dina_label.h"
#include "hud/limitation_mask.h"
#include "hud/score_star.h"
#include "platform/animation.h"
#include "platform/clip_builder.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "screens/android_back_button.h"
#include "screens/c_panel.h"
#include "screens/game_pause_object.h"
#include "screens/ui_assistant.h"
#include "session/session_assistant.h"

namespace {
constexpr Color kInk{0.36f, 0.2f, 0.12f, 1};  // text on the cream cards
}  // namespace

// Takes a pointer to a member function, so a handler can just name the operation. With no session
// running the press does nothing.
void OnSession(void (SessionAssistant::*operation)()) {
  if (SessionAssistant::main) (SessionAssistant::main->*operation)();
}

void ShowPage(const std::string& page) {
  if (UIAssistant::main) UIAssistant::main->ShowPage(page, false);
}

CPanel* PageBuilder::Panel(const std::string& name, Color background, bool runsGame) {
  // The two clips are built on the first call and shared by the panels made afterwards.
  static const auto show =
      ClipBuilder("PanelShow").Scale({{0, 0.85f}, {0.2f, 1}}, Interpolation::Smooth).Build();
  static const auto hide =
      ClipBuilder("PanelHide").Scale({{0, 1}, {0.15f, 0.85f}}, Interpolation::Smooth).Build();
  GameObject* object = scene_.CreateGameObject(name, root_, false);
  object->AddComponent<RectTransform>()->Stretch();
  // Alpha picks one of three looks: 1 gives the backdrop picture, anything between 0 and 1 a flat
  // tint, and 0 no image at all, so that what lies beneath shows through.
  if (background.a >= 1) {
    // Full pages stand on the same dusk as the board.
    object->AddComponent<UIImage>()->sprite = "backdrop";
  } else if (background.a > 0) {
    object->AddComponent<UIImage>()->SetColor(background);
  }
  auto* anim = object->AddComponent<Animation>();
  anim->AddClip(show);
  anim->AddClip(hide);
  auto* panel = object->AddComponent<CPanel>();
  // These names must match the ones given to the clips above, as the panel refers to its clips by
  // name.
  panel->show = "PanelShow";
  panel->hide = "PanelHide";
  // Used by BuildGameClock, whose panel is then listed on the pages where game time should run.
  if (runsGame) object->AddComponent<GamePauseObject>();
  return panel;
}

GameObject* PageBuilder::Box(const std::string& name, GameObject* parent, Vector2 at,
                             Vector2 size) {
  GameObject* object = scene_.CreateGameObject(name, parent);
  // Callers fetch this RectTransform later without a null check, so each box must have one.
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return object;
}

// Anchors and pivot share one point, so the position becomes an offset from that corner or edge.
// With anchor {1, 0} and position {-30, 30}, the object's bottom right corner sits 30 units in
// from the parent's right side and 30 up from its bottom.
GameObject* PageBuilder::Pin(GameObject* object, Vector2 anchor) {
  auto* rect = object->GetComponent<RectTransform>();
  rect->anchorMin = anchor;
  rect->anchorMax = anchor;
  rect->pivot = anchor;
  return object;
}

UIText* PageBuilder::Text(GameObject* parent, Vector2 at, std::string text, int fontSize) {
  auto* label = Box("Text", parent, at, {900, 140})->AddComponent<UIText>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  return label;
}

DinaLabel* PageBuilder::Label(GameObject* parent, Vector2 at, std::string text,
                              std::vector<std::string> keys, int size, float every) {
  // The text starts empty and is filled in by the DinaLabel from the pattern and its keys.
  return Text(parent, at, "", size)
      ->gameObject()
      ->AddComponent<DinaLabel>(std::move(text), std::move(keys), every);
}

UIButton* PageBuilder::Button(const std::string& name, GameObject* parent, Vector2 at,
                              const std::string& caption, std::function<void()> click, bool back) {
  GameObject* object = Box(name, parent, at, {520, 170});
  object->AddComponent<UIImage>()->sprite = "button";
  auto* button = object->AddComponent<UIButton>();
  // Exactly one handler is pushed, even an empty one: the level popup replaces it afterwards
  // through onClick.back().
  button->onClick.push_back(std::move(click));
  object->AddComponent<ButtonSound>();
  if (back) object->AddComponent<AndroidBackButton>();
  // The name matters, since the out-of-moves page looks this child up as "Caption" to put its own
  // offers there.
  auto* label = Box("Caption", object, {0, 0}, {500, 150})->AddComponent<UIText>();
  label->text = caption;
  label->fontSize = 60;
  return button;
}

GameObject* PageBuilder::Card(CPanel* panel, float height) {
  GameObject* card = Box("Card", panel->gameObject(), {0, 0}, {960, height});
  card->AddComponent<UIImage>()->sprite = "panel";
  // The height is only a minimum. On the 700 high card of the lives page the button reaches 190 +
  // 85 = 275 from the centre and the frame takes 0.09 * 700 = 63, so 2 * 338 = 676 is needed and
  // the card stays as it is.
  card->AddComponent<CardFit>();
  return card;
}

UIText* PageBuilder::CardText(GameObject* card, Vector2 at, std::string text, int fontSize) {
  UIText* label = Text(card, at, std::move(text), fontSize);
  label->SetColor(kInk);
  return label;
}

void PageBuilder::CardTextPerLimit(GameObject* card, Vector2 at, const std::string& moves,
                                   const std::string& time, int fontSize) {
  // The pairs hold pointers to avoid copying the strings while looping. Both texts sit at the same
  // spot, and the masks decide which is seen.
  for (const auto& [limit, text] :
       {std::pair{Limitation::Moves, &moves}, std::pair{Limitation::Time, &time}}) {
    GameObject* mask = Box("PerLimit", card, at, {0, 0});
    mask->AddComponent<LimitationMask>(std::vector<Limitation>{limit});
    CardText(mask, {0, 0}, *text, fontSize);
  }
}

DinaLabel* PageBuilder::CardLabel(GameObject* card, Vector2 at, std::string text,
                                  std::vector<std::string> keys, int size) {
  return CardText(card, at, "", size)
      ->gameObject()
      ->AddComponent<DinaLabel>(std::move(text), std::move(keys));
}

GameObject* PageBuilder::Picture(const std::string& name, GameObject* parent, Vector2 at,
                                 float size, const std::string& sprite) {
  GameObject* object = Box(name, parent, at, {size, size});
  auto* image = object->AddComponent<UIImage>();
  image->sprite = sprite;
  // A picture ignores the pointer, so a press on an icon lying on a button still reaches the
  // button.
  image->raycastTarget = false;
  return object;
}

void PageBuilder::StarRow(GameObject* parent, Vector2 at, bool fromCurrentScore) {
  static const auto glow = ClipBuilder("StarGlow")
                               .Scale({{0, 1}, {0.4f, 1.12f}, {0.8f, 1}}, Interpolation::Smooth)
                               .Wrap(WrapMode::Loop)
                               .Build();
  GameObject* row = Box("Stars", parent, at, {540, 180});
  for (StarType star : {StarType::First, StarType::Second, StarType::Third}) {
    // Indices 0, 1 and 2 give x offsets of -180, 0 and 180, which centres the three stars on the
    // row.
    const int i = static_cast<int>(star);
    // The middle star sits higher and larger, as on a podium.
    GameObject* object =
        Picture("Star", row, {static_cast<float>(i - 1) * 180, i == 1 ? 20.f : 0.f},
                i == 1 ? 170.f : 140.f, "star_off");
    auto* anim = object->AddComponent<Animation>();
    // Real time keeps the glow moving on pages where game time is stopped.
    anim->updateMode = Animation::UpdateMode::RealTime;
    anim->playAutomatically = true;
    anim->AddClip(glow);
    // Switched off at first, so a star does not glow merely because its page was built.
    anim->SetEnabled(false);
    object->AddComponent<ScoreStar>(star, fromCurrentScore, "star_on", "star_off");
  }
}

UIButton* PageBuilder::MuteButton(GameObject* parent, Vector2 at) {
  GameObject* object = Box("MuteButton", parent, at, {130, 130});
  object->AddComponent<UIImage>()->sprite = "round_button";
  GameObject* iconObject = Picture("MuteIcon", object, {0, 0}, 100, "music_on");
  auto* icon = iconObject->AddComponent<MuteIcon>();
  icon->on = "music_on";
  icon->off = "music_off";
  auto* button = object->AddComponent<UIButton>();
  // The handler holds a Ref and tests it, as the icon may be gone by the time of a press. Muting
  // comes first so that the icon is refreshed from the new state.
  button->onClick.push_back([icon = Ref<MuteIcon>(icon)] {
    if (AudioAssistant::main) AudioAssistant::main->MuteButton();
    if (icon) icon->UpdateIcon();
  });
  object->AddComponent<ButtonSound>();
  return button;
}

void PageBuilder::AddPage(const std::string& name, std::initializer_list<CPanel*> panels,
                          bool isDefault, std::string_view soundtrack) {
  UIAssistant::Page page;
  page.name = name;
  page.soundtrack = soundtrack;
  for (CPanel* panel : panels) page.panels.emplace_back(panel);
  page.default_page = isDefault;
  // Pages are appended in the order of the calls, which is why BuildGamePages keeps a fixed
  // sequence.
  ui_.pages.push_back(std::move(page));
}
