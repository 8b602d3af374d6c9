/*
 * Draws a map button from the player's progress and starts its level when clicked. Initialize
 * brings the stars, number, animation and lock state in line with the level and the profile, so it
 * has to run again after either changes. Clicks arrive as the "OnClick" message and reach the
 * board through Level::LoadLevel.
 */
#include "map/level_button.h"

#include <algorithm>

#include "board/level.h"
#include "map/map_location.h"
#include "map/score_star_from_memory.h"
#include "platform/game_object.h"
#include "profile/profile_assistant.h"

int LevelButton::CurrentLevel() {
  const ProfileAssistant* profiles = ProfileAssistant::main;
  return profiles && profiles->local_profile ? profiles->local_profile->current_level : 1;
}

void LevelButton::Awake() {
  anim = GetComponent<Animation>();
}

bool LevelButton::OnMessage(std::string_view name) {
  if (name != "OnClick") return false;
  OnClick();
  return true;
}

// With the current level at 5, level 5 is open and 6 is the first one locked.
bool LevelButton::IsLocked() const {
  return CurrentLevel() < level;
}

void LevelButton::Initialize() {
  if (ScoreStarFromMemory* display = stars.get()) {
    display->level = level;
    display->Resresh();
  }
  if (TextMesh* number = level_number.get()) number->text = std::to_string(level);
  if (Animation* player = anim.get()) {
    if (level == CurrentLevel())
      player->Play(currentClip);
    else
      player->Stop();
  }
  // A stopped pulse or shake leaves the face as it was caught.
  if (Transform* bg = transform().Find("BG"); bg && level != CurrentLevel()) {
    bg->localScale = {1, 1, 1};
    bg->localRotation = 0;
  }
  if (Transform* marker = transform().Find("Current"))
    marker->gameObject()->SetActive(level == CurrentLevel());
  if (IsLocked())
    Lock();
  else
    Unlock();
}

void LevelButton::Lock() {
  if (SpriteRenderer* face = background.get()) face->sprite = locked_sprite;
  if (ScoreStarFromMemory* display = stars.get()) display->gameObject()->SetActive(false);
  if (TextMesh* number = level_number.get()) number->SetEnabled(false);
}

void LevelButton::Unlock() {
  // A level missing from the table gets the face of a level without a special goal.
  const auto it = Level::all.find(level);
  const FieldTarget target = it != Level::all.end() ? it->second->target : FieldTarget::None;
  const auto kind = std::find(targets.begin(), targets.end(), target);
  // `targets` and `sprites` run in parallel. A goal not listed gives k = targets.size(), so the
  // face stays as it was unless `sprites` is the longer list.
  const size_t k = static_cast<size_t>(kind - targets.begin());
  if (SpriteRenderer* face = background.get(); face && k < sprites.size())
    face->sprite = sprites[k];
  if (ScoreStarFromMemory* display = stars.get()) display->gameObject()->SetActive(true);
  if (TextMesh* number = level_number.get()) number->SetEnabled(true);
}

void LevelButton::OnClick() {
  // The nearest MapLocation above the button applies its background, and it does so before the
  // level loads.
  for (GameObject* up = gameObject()->parent(); up; up = up->parent())
    if (auto* piece = up->GetComponent<MapLocation>()) {
      piece->ApplyBackground();
      break;
    }
  if (IsLocked()) {
    // A refusal the player can see: the padlock shakes.
    if (Animation* player = anim.get()) player->Play("LevelButtonLocked");
    return;
  }
  Level::LoadLevel(level);
}
