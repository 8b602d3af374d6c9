#include "content/pages/booster_widgets.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "screens/c_panel.h"
#include "sound/procedural_music.h"

CPanel* BuildFieldPage(PageBuilder& b, CPanel* clock) {
  CPanel* field = b.Panel("FieldPanel", Color::Clear());
  BuildFieldHud(b, field->gameObject());
  // The board has a tune of its own, as the map has.
  CPanel* boosters = BuildBoosterBar(b);
  b.AddPage("Field", {field, clock, boosters}, false, ProceduralMusic::kLevelTheme);
  return field;
}
