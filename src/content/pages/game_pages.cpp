#include "content/pages/game_pages.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "board/field_assistant.h"
#include "board/level.h"
#include "board/level_profile.h"
#include "board/util.h"
#include "content/pages/level_button_look.h"
#include "content/pages/page_label.h"
#include "platform/animation.h"
#include "platform/canvas.h"
#include "platform/clip_builder.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "profile/profile_assistant.h"
#include "screens/android_back_button.h"
#include "screens/c_panel.h"
#include "screens/game_pause_object.h"
#include "screens/ui_assistant.h"
#include "session/session_assistant.h"
#include "sound/procedural_music.h"

namespace {

constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kInk{0.36f, 0.2f, 0.12f, 1};  // text on the cream cards
constexpr Color kLoadingBackground{0.16f, 0.11f, 0.24f, 1};

// Every call reaches the session of the moment, not the one of build time.
void OnSession(void (SessionAssistant::*operation)()) {
  if (SessionAssistant::main) (SessionAssistant::main->*operation)();
}

int ReachedLevel() {
  const ProfileAssistant* profiles = ProfileAssistant::main;
  return profiles && profiles->local_profile ? profiles->local_profile->current_level : 1;
}

std::string LevelTitle() {
  return LevelProfile::main ? "Level " + std::to_string(LevelProfile::main->level) : "";
}

std::string LimitLeft() {
  const SessionAssistant* session = SessionAssistant::main;
  if (!session || !LevelProfile::main) return "";
  if (LevelProfile::main->limitation == Limitation::Time)
    return "Time " + Util::ToTimerFormat(session->timeLeft);
  return "Moves " + std::to_string(session->movesCount);
}

std::string ExtraOffer() {
  const bool time = LevelProfile::main && LevelProfile::main->limitation == Limitation::Time;
  return time ? "+15 seconds" : "+5 moves";
}

void TakeExtra() {
  const bool time = LevelProfile::main && LevelProfile::main->limitation == Limitation::Time;
  OnSession(time ? &SessionAssistant::AddExtraTime : &SessionAssistant::AddExtraMoves);
}

void ShowPage(const std::string& page) {
  if (UIAssistant::main) UIAssistant::main->ShowPage(page, false);
}

// Builds the interface objects of one canvas.
class PageBuilder {
 public:
  PageBuilder(Scene& scene, GameObject* root) : scene_(scene), root_(root) {}

  // A full-screen panel that grows in and shrinks out on real time; `runsGame` keeps game
  // time going while it shows.
  CPanel* Panel(const std::string& name, Color background, bool runsGame = false) {
    static const auto show =
        ClipBuilder("PanelShow").Scale({{0, 0.85f}, {0.2f, 1}}, Interpolation::Smooth).Build();
    static const auto hide =
        ClipBuilder("PanelHide").Scale({{0, 1}, {0.15f, 0.85f}}, Interpolation::Smooth).Build();
    GameObject* object = scene_.CreateGameObject(name, root_, false);
    object->AddComponent<RectTransform>()->Stretch();
    if (background.a > 0) object->AddComponent<UIImage>()->SetColor(background);
    auto* anim = object->AddComponent<Animation>();
    anim->AddClip(show);
    anim->AddClip(hide);
    auto* panel = object->AddComponent<CPanel>();
    panel->show = "PanelShow";
    panel->hide = "PanelHide";
    if (runsGame) object->AddComponent<GamePauseObject>();
    return panel;
  }

  // A box of `size` canvas units whose centre sits `at` above the parent's centre.
  GameObject* Box(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* object = scene_.CreateGameObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
  }

  UIText* Text(GameObject* parent, Vector2 at, std::string text, int fontSize = 72) {
    auto* label = Box("Text", parent, at, {900, 140})->AddComponent<UIText>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    return label;
  }

  void Label(GameObject* parent, Vector2 at, std::function<std::string()> text, int size = 72) {
    Text(parent, at, "", size)->gameObject()->AddComponent<PageLabel>(std::move(text));
  }

  // A button; with `back` the back key presses it too while it shows.
  UIButton* Button(const std::string& name, GameObject* parent, Vector2 at,
                   const std::string& caption, std::function<void()> click, bool back = false) {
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

  // The picture of a popup in the middle of a panel; text on it is dark.
  GameObject* Card(CPanel* panel, float height) {
    GameObject* card = Box("Card", panel->gameObject(), {0, 0}, {960, height});
    card->AddComponent<UIImage>()->sprite = "panel";
    return card;
  }
  UIText* CardText(GameObject* card, Vector2 at, std::string text, int fontSize = 72) {
    UIText* label = Text(card, at, std::move(text), fontSize);
    label->SetColor(kInk);
    return label;
  }
  void CardLabel(GameObject* card, Vector2 at, std::function<std::string()> text, int size = 72) {
    CardText(card, at, "", size)->gameObject()->AddComponent<PageLabel>(std::move(text));
  }

 private:
  Scene& scene_;
  GameObject* root_;
};

UIAssistant::Page MakePage(const std::string& name, std::initializer_list<CPanel*> panels,
                           bool isDefault = false, std::string_view soundtrack = "-") {
  UIAssistant::Page page;
  page.name = name;
  page.soundtrack = soundtrack;
  for (CPanel* panel : panels) page.panels.emplace_back(panel);
  page.default_page = isDefault;
  return page;
}

}  // namespace

UIAssistant* BuildGamePages(Scene& scene, int levelCount) {
  GameObject* root = scene.CreateGameObject("UI");
  root->AddComponent<Canvas>()->sortOrder = 10;
  auto* ui = root->AddComponent<UIAssistant>();
  PageBuilder b(scene, root);

  CPanel* levelList = b.Panel("LevelListPanel", kLoadingBackground);
  b.Text(levelList->gameObject(), {0, 760}, "Levels", 96);
  // Five buttons a row, top to bottom.
  for (int n = 1; n <= levelCount; ++n) {
    const Vector2 at{-400.f + 200.f * static_cast<float>((n - 1) % 5),
                     560.f - 190.f * static_cast<float>((n - 1) / 5)};
    GameObject* cell = b.Box("Level_" + std::to_string(n), levelList->gameObject(), at, {170, 170});
    auto* face = cell->AddComponent<UIImage>();
    face->sprite = "map_button";
    // Only the levels the player has reached open; the others wear a padlock.
    cell->AddComponent<UIButton>()->onClick.push_back([n] {
      if (n <= ReachedLevel()) Level::LoadLevel(n);
    });
    b.Label(
        cell, {0, 0}, [n] { return n <= ReachedLevel() ? std::to_string(n) : ""; }, 64);
    GameObject* padlock = b.Box("Padlock", cell, {0, 0}, {90, 90});
    auto* padlockImage = padlock->AddComponent<UIImage>();
    padlockImage->sprite = "lock";
    padlockImage->raycastTarget = false;  // a press goes to the button beneath
    auto* look = cell->AddComponent<LevelButtonLook>(n, ReachedLevel);
    look->face = face;
    look->padlock = padlock;
  }

  CPanel* selected = b.Panel("LevelSelectedPopupPanel", kDim);
  GameObject* card = b.Card(selected, 900);
  b.CardLabel(card, {0, 280}, LevelTitle, 96);
  b.CardLabel(card, {0, 120}, [] {
    return SessionAssistant::main ? SessionAssistant::main->GetTargetModeName() : "";
  });
  b.Button("StartButton", card, {0, -130}, "Play", [] {
    if (FieldAssistant::main) FieldAssistant::main->StartLevel();
  });
  b.Button(
      "SelectedCloseButton", card, {0, -330}, "Back", [] { ShowPage("LevelList"); }, true);

  CPanel* noLives = b.Panel("NotEnoughLivesPanel", kDim);
  card = b.Card(noLives, 700);
  b.CardText(card, {0, 170}, "No lives left");
  b.CardText(card, {0, 40}, "A life comes back every 30 minutes", 44);
  b.Button(
      "LivesCloseButton", card, {0, -190}, "Back", [] { ShowPage("LevelList"); }, true);

  // Game time runs only on the pages that show this: the board at play and the loading screen.
  CPanel* clock = b.Panel("GameClock", Color::Clear(), true);
  CPanel* loading = b.Panel("LoadingPanel", kLoadingBackground);
  b.Text(loading->gameObject(), {0, 0}, "Loading...", 96);

  // The board's own page: what is left of the limit, the score, and a way to pause.
  CPanel* field = b.Panel("FieldPanel", Color::Clear());
  GameObject* bar = b.Box("TopBar", field->gameObject(), {0, 840}, {1080, 200});
  b.Label(bar, {-300, 0}, LimitLeft, 60);
  b.Label(
      bar, {120, 0},
      [] {
        return SessionAssistant::main ? "Score " + std::to_string(SessionAssistant::main->score)
                                      : "";
      },
      60);
  GameObject* pause = b.Box("PauseButton", bar, {430, 0}, {160, 160});
  pause->AddComponent<UIImage>()->sprite = "button";
  pause->AddComponent<UIButton>()->onClick.push_back([] { ShowPage("Pause"); });
  pause->AddComponent<AndroidBackButton>();
  b.Text(pause, {0, 0}, "II", 60);

  CPanel* paused = b.Panel("PausePanel", kDim);
  card = b.Card(paused, 800);
  b.CardText(card, {0, 240}, "Paused", 96);
  b.Button(
      "ResumeButton", card, {0, 20}, "Resume",
      [] {
        if (UIAssistant::main) UIAssistant::main->ShowPreviousPage();
      },
      true);
  b.Button("PauseQuitButton", card, {0, -200}, "Quit", [] { OnSession(&SessionAssistant::Quit); });

  CPanel* noMoves = b.Panel("NoMoreMovesPanel", kDim);
  card = b.Card(noMoves, 800);
  b.CardText(card, {0, 240}, "Out of moves", 96);
  b.Button("TakeExtraButton", card, {0, 20}, "", TakeExtra)
      ->gameObject()
      ->transform()
      .Find("Caption")
      ->gameObject()
      ->AddComponent<PageLabel>(ExtraOffer);
  b.Button("DeclineButton", card, {0, -200}, "Give up",
           [] { OnSession(&SessionAssistant::Continue); });

  CPanel* reached = b.Panel("TargetIsReachedPanel", Color::Clear());
  b.Text(reached->gameObject(), {0, 300}, "Goal reached!", 110);

  CPanel* won = b.Panel("YouWinPanel", kDim);
  card = b.Card(won, 1000);
  b.CardText(card, {0, 340}, "You win!", 110);
  b.CardLabel(card, {0, 200}, [] {
    return SessionAssistant::main ? "Score " + std::to_string(SessionAssistant::main->score) : "";
  });
  b.Button("NextLevelButton", card, {0, 20}, "Next level",
           [] { OnSession(&SessionAssistant::PlayNextLevel); });
  b.Button("WinReplayButton", card, {0, -170}, "Replay",
           [] { OnSession(&SessionAssistant::RestartLevel); });
  b.Button(
      "WinMapButton", card, {0, -360}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true);
  CPanel* best = b.Panel("BestScorePanel", Color::Clear());
  b.Text(best->gameObject(), {0, 640}, "New best score!", 80);

  CPanel* lost = b.Panel("YouLosePanel", kDim);
  card = b.Card(lost, 800);
  b.CardText(card, {0, 240}, "You lose", 110);
  b.Button("LoseRetryButton", card, {0, 20}, "Try again",
           [] { OnSession(&SessionAssistant::RestartLevel); });
  b.Button(
      "LoseMapButton", card, {0, -200}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true);

  ui->pages = {
      // The map and the board have a tune each; the other pages keep what plays.
      MakePage("LevelList", {levelList}, true, ProceduralMusic::kMapTheme),
      MakePage("LevelSelectedPopup", {levelList, selected}),
      MakePage("NotEnoughLives", {levelList, noLives}),
      MakePage("Loading", {loading, clock}),
      MakePage("Field", {field, clock}, false, ProceduralMusic::kLevelTheme),
      MakePage("Pause", {field, paused}),
      MakePage("NoMoreMoves", {field, noMoves}),
      MakePage("TargetIsReached", {field, reached, clock}),
      MakePage("YouWin", {won}),
      MakePage("YouWinBestScore", {won, best}),
      MakePage("YouLose", {lost}),
  };
  return ui;
}
