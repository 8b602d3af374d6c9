#include "content/pages/page_builder.h"

#include "content/pages/card_fit.h"
#include "content/pages/page_label.h"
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

void OnSession(void (SessionAssistant::*operation)()) {
  if (SessionAssistant::main) (SessionAssistant::main->*operation)();
}

void ShowPage(const std::string& page) {
  if (UIAssistant::main) UIAssistant::main->ShowPage(page, false);
}

CPanel* PageBuilder::Panel(const std::string& name, Color background, bool runsGame) {
  static const auto show =
      ClipBuilder("PanelShow").Scale({{0, 0.85f}, {0.2f, 1}}, Interpolation::Smooth).Build();
  static const auto hide =
      ClipBuilder("PanelHide").Scale({{0, 1}, {0.15f, 0.85f}}, Interpolation::Smooth).Build();
  GameObject* object = scene_.CreateGameObject(name, root_, false);
  object->AddComponent<RectTransform>()->Stretch();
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
  panel->show = "PanelShow";
  panel->hide = "PanelHide";
  if (runsGame) object->AddComponent<GamePauseObject>();
  return panel;
}

GameObject* PageBuilder::Box(const std::string& name, GameObject* parent, Vector2 at,
                             Vector2 size) {
  GameObject* object = scene_.CreateGameObject(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return object;
}

UIText* PageBuilder::Text(GameObject* parent, Vector2 at, std::string text, int fontSize) {
  auto* label = Box("Text", parent, at, {900, 140})->AddComponent<UIText>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  return label;
}

void PageBuilder::Label(GameObject* parent, Vector2 at, std::function<std::string()> text,
                        int size) {
  Text(parent, at, "", size)->gameObject()->AddComponent<PageLabel>(std::move(text));
}

UIButton* PageBuilder::Button(const std::string& name, GameObject* parent, Vector2 at,
                              const std::string& caption, std::function<void()> click, bool back) {
  GameObject* object = Box(name, parent, at, {520, 170});
  object->AddComponent<UIImage>()->sprite = "button";
  auto* button = object->AddComponent<UIButton>();
  button->onClick.push_back(std::move(click));
  if (back) object->AddComponent<AndroidBackButton>();
  auto* label = Box("Caption", object, {0, 0}, {500, 150})->AddComponent<UIText>();
  label->text = caption;
  label->fontSize = 60;
  return button;
}

GameObject* PageBuilder::Card(CPanel* panel, float height) {
  GameObject* card = Box("Card", panel->gameObject(), {0, 0}, {960, height});
  card->AddComponent<UIImage>()->sprite = "panel";
  card->AddComponent<CardFit>();
  return card;
}

UIText* PageBuilder::CardText(GameObject* card, Vector2 at, std::string text, int fontSize) {
  UIText* label = Text(card, at, std::move(text), fontSize);
  label->SetColor(kInk);
  return label;
}

void PageBuilder::CardLabel(GameObject* card, Vector2 at, std::function<std::string()> text,
                            int size) {
  CardText(card, at, "", size)->gameObject()->AddComponent<PageLabel>(std::move(text));
}

void PageBuilder::AddPage(const std::string& name, std::initializer_list<CPanel*> panels,
                          bool isDefault, std::string_view soundtrack) {
  UIAssistant::Page page;
  page.name = name;
  page.soundtrack = soundtrack;
  for (CPanel* panel : panels) page.panels.emplace_back(panel);
  page.default_page = isDefault;
  ui_.pages.push_back(std::move(page));
}
