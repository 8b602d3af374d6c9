/*
 * Asks for a page and runs the game until it shows, failing the test otherwise.
 */
#include "map/map_fixture.h"

#include "screens/ui_assistant.h"

void MapTest::ShowPageNow(const char* page) {
  ui->ShowPage(page);
  ASSERT_TRUE(StepUntilPage(page, 5));
}
