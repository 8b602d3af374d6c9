#include "content/session_configuration.h"

#include "session/session_assistant.h"

void ConfigureSession(SessionAssistant& session) {
  session.squareCombination = true;
  // The power-up kinds and the shapes that leave them come with their templates.
  session.combinations.clear();
  session.powerups.clear();
}
