#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/math.h"

class CPanel;
class GameObject;
class Scene;
class SessionAssistant;
class UIAssistant;
class UIButton;
class UIText;

// Behind the popups, so the page beneath shows through dimmed.
inline constexpr Color kDim{0, 0, 0, 0.55f};
// The sky of the level list and the loading screen.
inline constexpr Color kLoadingBackground{0.16f, 0.11f, 0.24f, 1};

// Every call reaches the session of the moment, not the one of build time.
void OnSession(void (SessionAssistant::*operation)());
// Switches to `page` with its panels' clips.
void ShowPage(const std::string& page);

// Builds the interface objects of one canvas and adds its pages to the page system.
class PageBuilder {
 public:
  PageBuilder(Scene& scene, GameObject* root, UIAssistant& ui)
      : scene_(scene), root_(root), ui_(ui) {}

  // A full-screen panel that grows in and shrinks out on real time; `runsGame` keeps game
  // time going while it shows.
  CPanel* Panel(const std::string& name, Color background, bool runsGame = false);

  // A box of `size` canvas units whose centre sits `at` above the parent's centre.
  GameObject* Box(const std::string& name, GameObject* parent, Vector2 at, Vector2 size);

  UIText* Text(GameObject* parent, Vector2 at, std::string text, int fontSize = 72);
  void Label(GameObject* parent, Vector2 at, std::function<std::string()> text, int size = 72);

  // A button; with `back` the back key presses it too while it shows.
  UIButton* Button(const std::string& name, GameObject* parent, Vector2 at,
                   const std::string& caption, std::function<void()> click, bool back = false);

  // The picture of a popup in the middle of a panel; text on it is dark.
  GameObject* Card(CPanel* panel, float height);
  UIText* CardText(GameObject* card, Vector2 at, std::string text, int fontSize = 72);
  void CardLabel(GameObject* card, Vector2 at, std::function<std::string()> text, int size = 72);

  // The page `name` showing `panels`; "-" as `soundtrack` keeps what plays.
  void AddPage(const std::string& name, std::initializer_list<CPanel*> panels,
               bool isDefault = false, std::string_view soundtrack = "-");

 private:
  Scene& scene_;
  GameObject* root_;
  UIAssistant& ui_;
};
