/*
 * Picks an obstacle's layer picture and places its crush effect.
 */
#include "obstacles/obstacle_look.h"

#include "board/content_assistant.h"
#include "platform/sprite_renderer.h"

void ShowLayer(SpriteRenderer* sr, const std::vector<std::string>& sprites, int level) {
  // A level outside the list leaves the current picture; three sprites serve levels 1 to 3.
  if (!sr || level < 1 || level > static_cast<int>(sprites.size())) return;
  sr->sprite = sprites[level - 1];
}

void ShowCrushEffect(const std::string& name, Vector3 position) {
  if (!name.empty() && ContentAssistant::main) ContentAssistant::main->GetItem(name, position);
}
