#include <string>

#include "board/level.h"
#include "content/pages/booster_widgets.h"
#include "content/pages/level_button_look.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "profile/profile_assistant.h"
#include "screens/c_panel.h"
#include "sound/procedural_music.h"

namespace {
int ReachedLevel() {
  const ProfileAssistant* profiles = ProfileAssistant::main;
  return profiles && profiles->local_profile ? profiles->local_profile->current_level : 1;
}
}  // namespace

CPanel* BuildLevelListPage(PageBuilder& b, int levelCount) {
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
  // The store, with the balance on its button.
  GameObject* store = b.Button("StoreButton", levelList->gameObject(), {0, -700}, "", [] {
                         ShowPage("Store");
                       })->gameObject();
  Picture(b, store, "seed", {-150, 0}, {100, 100});
  b.Label(
      store, {40, 0},
      [] {
        const ProfileAssistant* profiles = ProfileAssistant::main;
        const int seeds =
            profiles && profiles->local_profile ? (*profiles->local_profile)["seed"] : 0;
        return "Store  " + std::to_string(seeds);
      },
      60);
  // The map has a tune of its own; the pages without one keep what plays.
  b.AddPage("LevelList", {levelList}, true, ProceduralMusic::kMapTheme);
  return levelList;
}
