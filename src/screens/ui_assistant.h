#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "screens/c_panel.h"

// The page system: every screen is a page, a named set of panels shown
// together. Switches pages by name, remembers the one before, announces every
// change and reports changes of the screen size. Also decides, from the
// GamePauseObject markers, whether game time runs.
class UIAssistant : public Component {
 public:
  // One screen of the game.
  struct Page {
    std::string name;
    std::vector<Ref<CPanel>> panels;           // visible on this page
    std::vector<Ref<CPanel>> ignoring_panels;  // left as they are by this page
    std::string soundtrack = "-";              // music of the page; "-" keeps what plays
    bool default_page = false;                 // shown when the game starts
  };

  static inline UIAssistant* main = nullptr;
  // Raised when the screen width or height changes.
  static inline Event<> onScreenResize;
  // Raised after every page change, with the new page's name.
  static inline Event<const std::string&> onShowPage;

  // Game time scale while game time runs.
  float timeScale = 1;
  // Further interface roots whose panels belong to the page system.
  std::vector<Ref<GameObject>> UImodules;
  Vector2 screenSize;
  std::vector<Ref<CPanel>> panels;
  std::vector<Page> pages;
  std::string currentPage;   // "" before the first page
  std::string previousPage;  // "" until a second page was shown

  // Shows the page named `page_name`; dropped while a panel animates or when it is already shown.
  void ShowPage(std::string_view page_name, bool immediate = false);
  // Shows `page` on the page system of the scene, if it has one.
  static void Show(std::string_view page) {
    if (main) main->ShowPage(page);
  }
  void ShowPage(const Page& page, bool immediate);
  // Goes back to the page shown before the current one.
  void ShowPreviousPage();
  // Shows or hides one panel by its object's name, leaving the pages alone.
  void SetPanelVisible(std::string_view panel_name, bool visible, bool immediate);
  // Hides every panel with its clip.
  void HideAll();
  // The page shown now; "" before the first one.
  const std::string& GetCurrentPage() const { return currentPage; }
  // Stops game time at once (or lets it run); the markers take over again next frame.
  void SetPause(bool p);
  // Collects every panel below this object, then below each interface root.
  void ArraysConvertation();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
