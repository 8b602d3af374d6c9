#pragma once

class CPanel;
class GameObject;
class PageBuilder;

// One builder per page of the game. Each builds the panel of its own page and adds the
// page; the panels it needs from other pages come in as arguments, and a builder returns
// its panel when other pages show it too.

// The player's lives with the countdown to the next one, and the seeds, along the top of
// `parent`: the level list and the map show it.
void BuildLivesAndSeedsHeader(PageBuilder& b, GameObject* parent);
// The heads-up display of the board: what is left of the limit, the score with its bar
// and stars, and the level's goal with what remains of it.
void BuildFieldHud(PageBuilder& b, GameObject* field);
// The level map: its panel shows the map object while it shows and is under the popups of a level.
CPanel* BuildLevelListPage(PageBuilder& b, GameObject* levelMap);
// The request to rate the game, over the level map.
void BuildRateItPage(PageBuilder& b, CPanel* levelList);
// A level's start popup over the level list.
void BuildLevelSelectedPopupPage(PageBuilder& b, CPanel* levelList);
// The popup over the level list when there is no life to play with.
void BuildNotEnoughLivesPage(PageBuilder& b, CPanel* levelList);
// Not a page: the panel with which game time runs, shown with the pages that need it.
CPanel* BuildGameClock(PageBuilder& b);
// The loading screen, on which game time runs.
void BuildLoadingPage(PageBuilder& b, CPanel* clock);
// The board at play: what is left of the limit, the score, and a way to pause.
CPanel* BuildFieldPage(PageBuilder& b, CPanel* clock);
// The pause popup over the board.
void BuildPausePage(PageBuilder& b, CPanel* field);
// The out-of-moves offer over the board.
void BuildNoMoreMovesPage(PageBuilder& b, CPanel* field);
// The goal banner over the board while the level plays itself out.
void BuildTargetIsReachedPage(PageBuilder& b, CPanel* field, CPanel* clock);
// The win page; the best-score banner shows over it.
CPanel* BuildYouWinPage(PageBuilder& b);
// The win page with the banner of a new best score.
void BuildYouWinBestScorePage(PageBuilder& b, CPanel* won);
// The loss page.
void BuildYouLosePage(PageBuilder& b);
// The boosters' own pages over the board: the spoon, the magic finger, the hand.
void BuildBoosterCutPage(PageBuilder& b, CPanel* field, CPanel* clock);
void BuildBoosterFingerPage(PageBuilder& b, CPanel* field, CPanel* clock);
void BuildBoosterSwitchPage(PageBuilder& b, CPanel* field, CPanel* clock);
// The store: the balance, the booster looked for and every offer.
void BuildStorePage(PageBuilder& b);
