/*
 * Decides after a page change whether to ask for a rating, and carries out the buttons of the
 * rating and update panels. The page event starts a coroutine that waits for panel animations to
 * end, checks its conditions and opens the request. The flag rate_it_showed silences the request
 * for this run, while the stored value also silences it in later runs.
 */
#include "map/service_assistant.h"

#include "map/level_button.h"
#include "platform/application.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "screens/c_panel.h"
#include "screens/ui_assistant.h"

namespace {
constexpr const char* kRated = "Rated";

void HidePanel(const char* panel) {
  if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panel, false, false);
}
}  // namespace

void ServiceAssistant::Awake() {
  main = this;
  onShowPage_ =
      UIAssistant::onShowPage.Add([this](const std::string& page) { LevelMapPopup(page); });
  rate_it_showed = KeyValueStore::Current().GetInt(kRated) == 1;
}

void ServiceAssistant::OnDestroy() {
  if (main == this) main = nullptr;
}

void ServiceAssistant::LevelMapPopup(const std::string& page) {
  StartRoutine(LevelMapPopupRoutine(page));
}

// The page name is taken by value because the coroutine outlives the event call, and a reference
// could dangle after the first wait.
Routine ServiceAssistant::LevelMapPopupRoutine(std::string page) {
  if (page != "LevelList") co_return;
  // A panel's hide clip starts counting on the frame after the page changed.
  co_await NextFrame{};
  while (CPanel::uiAnimation > 0) co_await NextFrame{};
  // The player may have left the page during the wait.
  if (!UIAssistant::main || UIAssistant::main->GetCurrentPage() != page) co_return;
  if (rate_it_showed || LevelButton::CurrentLevel() <= kLevelBeforeAsking) co_return;
  // Draws above 0.3 end here, so about three in ten go on.
  if (Random::Range(0.f, 1.f) > kChance) co_return;
  co_await NextFrame{};
  // A page asked for while panels move is dropped, so wait for calm once more.
  while (CPanel::uiAnimation > 0) co_await NextFrame{};
  if (UIAssistant::main && UIAssistant::main->GetCurrentPage() == page) UIAssistant::Show("RateIt");
}

void ServiceAssistant::RateIt() {
  if (!ratingLink.empty()) Application::OpenURL(ratingLink);
  rate_it_showed = true;
  KeyValueStore::Current().SetInt(kRated, 1);
  HidePanel("RateIt");
}

// Nothing is stored here, so the request can return in the next run.
void ServiceAssistant::Later() {
  rate_it_showed = true;
  HidePanel("RateIt");
}

void ServiceAssistant::NoThanks() {
  rate_it_showed = true;
  KeyValueStore::Current().SetInt(kRated, 1);
  HidePanel("RateIt");
}

void ServiceAssistant::DownloadUpdate() {
  if (!GetAppLink().empty()) Application::OpenURL(GetAppLink());
  HidePanel("NewVersion");
}
