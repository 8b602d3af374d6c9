/*
 * Switches between named pages by showing and hiding panels from one shared list. Start gathers
 * that list and opens the first default page; from then on ShowPage records the names, goes
 * through the list, and then tells listeners and the music player. Update runs each frame to
 * detect a resize and to set the time scale from the count of enabled markers, so a scale set
 * elsewhere lasts only until the next Update.
 */
#include "screens/ui_assistant.h"

#include <algorithm>

#include "audio/audio_assistant.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "screens/game_pause_object.h"

namespace {
bool Holds(const std::vector<Ref<CPanel>>& list, const CPanel* panel) {
  return std::any_of(list.begin(), list.end(),
                     [panel](const Ref<CPanel>& p) { return p == panel; });
}

Vector2 CurrentScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

void UIAssistant::Awake() {
  main = this;
  // Taken here so the first Update reports a resize only if the size has really changed.
  screenSize = CurrentScreenSize();
}

void UIAssistant::OnDestroy() {
  if (main != this) return;
  main = nullptr;
}

void UIAssistant::Start() {
  // The panels must be gathered first, as ShowPage acts only on that list.
  ArraysConvertation();
  auto found =
      std::find_if(pages.begin(), pages.end(), [](const Page& p) { return p.default_page; });
  if (found != pages.end()) ShowPage(*found, true);
}

void UIAssistant::Update() {
  Vector2 size = CurrentScreenSize();
  if (size.x != screenSize.x || size.y != screenSize.y) {
    // Stored before the event, so listeners that read it see the new size.
    screenSize = size;
    onScreenResize.Invoke();
  }
  Time::SetTimeScale(GamePauseObject::activeObjectsCount > 0 ? timeScale : 0);
}

void UIAssistant::ShowPage(std::string_view page_name, bool immediate) {
  auto found =
      std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.name == page_name; });
  if (found != pages.end()) ShowPage(*found, immediate);
}

void UIAssistant::ShowPage(const Page& page, bool immediate) {
  // Requests made while the screen is still moving are dropped, not queued.
  if (CPanel::uiAnimation > 0) return;
  if (currentPage == page.name) return;
  // A listener may change the page list, so keep what is needed of this page first.
  const std::string name = page.name;
  const std::string soundtrack = page.soundtrack;
  previousPage = currentPage;
  currentPage = name;
  for (const Ref<CPanel>& ref : panels) {
    CPanel* panel = ref.get();
    if (!panel) continue;
    // Membership wins over ignoring: a panel in both lists is shown, and one in neither is hidden.
    if (Holds(page.panels, panel))
      panel->SetVisible(true, immediate);
    else if (!Holds(page.ignoring_panels, panel))
      panel->SetVisible(false, immediate);
  }
  onShowPage.Invoke(name);
  AudioAssistant* audio = AudioAssistant::main;
  // Moving between pages that share a track does not restart it.
  if (audio && soundtrack != "-" && soundtrack != audio->currentTrack) audio->PlayMusic(soundtrack);
}

void UIAssistant::ShowPreviousPage() {
  // ShowPage swaps the two names, so after A then B, repeated calls go to A, then to B again.
  ShowPage(std::string(previousPage), false);
}

void UIAssistant::SetPanelVisible(std::string_view panel_name, bool visible, bool immediate) {
  for (const Ref<CPanel>& ref : panels)
    if (CPanel* panel = ref.get(); panel && panel->gameObject()->name == panel_name) {
      panel->SetVisible(visible, immediate);
      return;
    }
}

void UIAssistant::HideAll() {
  for (const Ref<CPanel>& ref : panels)
    if (CPanel* panel = ref.get()) panel->SetVisible(false, false);
}

void UIAssistant::SetPause(bool p) {
  Time::SetTimeScale(p ? 0 : timeScale);
}

void UIAssistant::ArraysConvertation() {
  std::vector<Ref<CPanel>> collected;
  for (CPanel* panel : gameObject()->GetComponentsInChildren<CPanel>(true))
    collected.emplace_back(panel);
  for (const Ref<GameObject>& root : UImodules)
    if (GameObject* module = root.get())
      for (CPanel* panel : module->GetComponentsInChildren<CPanel>(true))
        collected.emplace_back(panel);
  // Replacing the list as a whole lets this run again without piling up the panels of earlier
  // runs.
  panels = std::move(collected);
}
