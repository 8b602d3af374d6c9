/*
 * Builds the page on which the board is played: a clear panel with a bar that carries the limit
 * left, the score and a pause button. Both labels are given functions instead of fixed strings,
 * and these read the session through its static pointer when called. The panel is returned so that
 * pages such as the out-of-moves offer can show it beneath their own.
 */
#include <string>

#include "board/util.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "core/level_profile.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "screens/android_back_button.h"
#include "screens/c_panel.h"
#include "screens/screen_area_dock.h"
#include "session/session_assistant.h"
#include "sound/procedural_music.h"

namespace {
std::string LimitLeft() {
  const SessionAssistant* session = SessionAssistant::main;
  // Both pointers are checked before use; without a session or a level the label is simply empty.
  if (!session || !LevelProfile::main) return "";
  if (LevelProfile::main->limitation == Limitation::Time)
    return "Time " + Util::ToTimerFormat(session->timeLeft);
  return "Moves " + std::to_string(session->movesCount);
}
}  // namespace

CPanel* BuildFieldPage(PageBuilder& b, CPanel* clock) {
  CPanel* field = b.Panel("FieldPanel", Color::Clear());
  GameObject* bar = b.Box("TopBar", field->gameObject(), {0, 0}, {0, 0});
  // Above the board in portrait, beside it in landscape.
  bar->AddComponent<ScreenAreaDock>(ScreenLayout::Area::Hud, Vector2{1080, 200});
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
  // Ties the device's back key to this button.
  pause->AddComponent<AndroidBackButton>();
  b.Text(pause, {0, 0}, "II", 60);
  // The board has a tune of its own, as the map has.
  b.AddPage("Field", {field, clock}, false, ProceduralMusic::kLevelTheme);
  return field;
}
