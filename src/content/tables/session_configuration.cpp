/*
 * Sets up a session's matching rules by overwriting its square setting, combination list and
 * power-up list.
 */
#include "content/tables/session_configuration.h"

#include "content/tables/combination_table.h"
#include "content/tables/powerup_catalogue.h"
#include "session/session_assistant.h"

void ConfigureSession(SessionAssistant& session) {
  session.squareCombination = true;
  session.combinations = CombinationTable();
  session.powerups = PowerupCatalogue();
}
