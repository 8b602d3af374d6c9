/*
 * Builds the loading page, which lists the clock panel too so that game time runs meanwhile.
 */
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "screens/c_panel.h"

void BuildLoadingPage(PageBuilder& b, CPanel* clock) {
  CPanel* loading = b.Panel("LoadingPanel", kLoadingBackground);
  b.Text(loading->gameObject(), {0, 0}, "Loading...", 96);
  b.AddPage("Loading", {loading, clock});
}
