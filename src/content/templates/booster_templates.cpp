/*
 * Ties each start-up booster's template name to a builder that adds the one matching component;
 * the builders here give the object no picture and no clip.
 */
#include "content/templates/booster_templates.h"

#include "boosters/su_booster_bombs.h"
#include "boosters/su_booster_ladybird.h"
#include "boosters/su_booster_rainbow.h"
#include "platform/game_object.h"

std::vector<ContentAssistantItem> BoosterTemplates() {
  return {
      {"SUBoosterBombs", "boosters", [](GameObject& o) { o.AddComponent<SUBoosterBombs>(); }},
      {"SUBoosterRainbow", "boosters", [](GameObject& o) { o.AddComponent<SUBoosterRainbow>(); }},
      {"SUBoosterLadybird", "boosters", [](GameObject& o) { o.AddComponent<SUBoosterLadybird>(); }},
  };
}
