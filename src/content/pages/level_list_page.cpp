#include <string>

#include "audio/button_sound.h"
#include "board/level.h"
#include "content/pages/level_button_look.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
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
  BuildLivesAndSeedsHeader(b, levelList->gameObject());
  b.Text(levelList->gameObject(), {0, 640}, "Levels", 96);
  PageBuilder::Pin(b.MuteButton(levelList->gameObject(), {-30, 30})->gameObject(), {1, 0});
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
    cell->AddComponent<ButtonSound>();
    GameObject* number = b.Text(cell, {0, 0}, std::to_string(n), 64)->gameObject();
    GameObject* padlock = b.Box("Padlock", cell, {0, 0}, {90, 90});
    auto* padlockImage = padlock->AddComponent<UIImage>();
    padlockImage->sprite = "lock";
    padlockImage->raycastTarget = false;  // a press goes to the button beneath
    auto* look = cell->AddComponent<LevelButtonLook>(n, ReachedLevel);
    look->face = face;
    look->padlock = padlock;
    look->number = number;
  }
  // The store; the header above shows the balance.
  GameObject* store = b.Button("StoreButton", levelList->gameObject(), {0, -700}, "Store", [] {
                         ShowPage("Store");
                       })->gameObject();
  b.Picture("StoreSeed", store, {-190, 0}, 100, "seed");
  // The map has a tune of its own; the pages without one keep what plays.
  b.AddPage("LevelList", {levelList}, true, ProceduralMusic::kMapTheme);
  return levelList;
}
