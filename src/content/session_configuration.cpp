/*
 * Turns square matches on and replaces the session's combination and power-up lists with the
 * tables.
 */
#include "content/session_configuration.h"

#include "content/combination_table.h"
#include "content/powerup_catalogue.h"
#include "session/session_assistant.h"

void ConfigureSession(SessionAssistant& session) {
  session.squareCombination = true;
  session.combinations = CombinationTable();
  session.powerups = PowerupCatalogue();
}
