#include "content/pages/page_builder.h"
#include "content/pages/pages.h"

CPanel* BuildGameClock(PageBuilder& b) {
  // Game time runs only on the pages that show this: the board at play and the loading screen.
  return b.Panel("GameClock", Color::Clear(), true);
}
