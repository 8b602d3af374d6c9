/*
 * Lays a clear panel with one line of text over the win page's own panel.
 */
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "screens/c_panel.h"

void BuildYouWinBestScorePage(PageBuilder& b, CPanel* won) {
  CPanel* best = b.Panel("BestScorePanel", Color::Clear());
  b.Text(best->gameObject(), {0, 640}, "New best score!", 80);
  b.AddPage("YouWinBestScore", {won, best});
}
