/*
 * Builds the goal banner on a clear panel, so the board stays undimmed, with the clock panel
 * alongside.
 */
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "screens/c_panel.h"

void BuildTargetIsReachedPage(PageBuilder& b, CPanel* field, CPanel* clock) {
  CPanel* reached = b.Panel("TargetIsReachedPanel", Color::Clear());
  b.Text(reached->gameObject(), {0, 300}, "Goal reached!", 110);
  b.AddPage("TargetIsReached", {field, reached, clock});
}
