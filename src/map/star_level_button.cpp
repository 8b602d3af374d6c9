/*
 * Starts the level through FieldAssistant, ignoring clicks while panels are animating.
 */
#include "map/star_level_button.h"

#include "board/field_assistant.h"
#include "screens/c_panel.h"

void StarLevelButton::OnClick() {
  if (CPanel::uiAnimation > 0) return;
  if (FieldAssistant::main) FieldAssistant::main->StartLevel();
}
