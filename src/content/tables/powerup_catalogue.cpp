#include "content/tables/powerup_catalogue.h"

std::vector<SessionAssistant::PowerUps> PowerupCatalogue() {
  // Editor numbers follow the kinds' power ids; levels/README.md lists them for designers.
  return {
      {"SimpleBomb", "SimpleBomb", true, 1, "Bomb"},
      {"CrossBomb", "CrossBomb", true, 2, "Cross bomb"},
      {"ColorBomb", "ColorBomb", true, 3, "Colour bomb"},
      {"RainbowHeart", "RainbowHeart", false, 4, "Rainbow heart"},
      {"Ladybird", "Ladybird", false, 5, "Ladybird"},
  };
}
