#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

class CPanel;
class DinaLabel;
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

  // Holds `object` to the point `anchor` of its parent (0..1 each way, its own matching
  // point on it), so it stays at that edge or corner whatever the screen's shape.
  static GameObject* Pin(GameObject* object, Vector2 anchor);

  UIText* Text(GameObject* parent, Vector2 at, std::string text, int fontSize = 72);
  // Text bound to the game's words: "{0}", "{1}", ... of `text` show the words `keys`
  // name; with `every` above 0 it reads them again on that real-time period.
  DinaLabel* Label(GameObject* parent, Vector2 at, std::string text, std::vector<std::string> keys,
                   int size = 72, float every = 0);

  // A button that clicks audibly; with `back` the back key presses it too while it shows.
  UIButton* Button(const std::string& name, GameObject* parent, Vector2 at,
                   const std::string& caption, std::function<void()> click, bool back = false);

  // The picture of a popup in the middle of a panel; text on it is dark.
  GameObject* Card(CPanel* panel, float height);
  UIText* CardText(GameObject* card, Vector2 at, std::string text, int fontSize = 72);
  DinaLabel* CardLabel(GameObject* card, Vector2 at, std::string text,
                       std::vector<std::string> keys, int size = 72);
  // Card text that names the level's limit: `moves` on a level of moves, `time` on one of time.
  void CardTextPerLimit(GameObject* card, Vector2 at, const std::string& moves,
                        const std::string& time, int fontSize = 72);
  // A square picture of `sprite`, `size` canvas units wide, that lets presses through.
  GameObject* Picture(const std::string& name, GameObject* parent, Vector2 at, float size,
                      const std::string& sprite);
  // The level's three stars in a row, lit by the session's score or, without
  // `fromCurrentScore`, by the best score kept for the level.
  void StarRow(GameObject* parent, Vector2 at, bool fromCurrentScore);
  // The music's mute button with its icon.
  UIButton* MuteButton(GameObject* parent, Vector2 at);

  // The page `name` showing `panels`; "-" as `soundtrack` keeps what plays.
  void AddPage(const std::string& name, std::initializer_list<CPanel*> panels,
               bool isDefault = false, std::string_view soundtrack = "-");

 private:
  Scene& scene_;
  GameObject* root_;
  UIAssistant& ui_;
};
