#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui_text.h"

// Text bound to the game's values: `text` is a format with "{0}", "{1}", ...
// filled with the words named by `keys`, read from one shared word table. It
// refreshes when enabled and, with `updateDelay` above 0, every `updateDelay`
// seconds of real time, so timers keep counting while the game is paused.
class DinaLabel : public Component {
 public:
  using Word = std::function<std::string()>;

  // The word table shared by every label.
  static inline std::map<std::string, Word> words;
  static inline bool initialized = false;

  Ref<UIText> label;
  std::string text;
  float updateDelay = 0;
  float lastTime = 0;
  std::vector<std::string> keys;

  DinaLabel() = default;
  DinaLabel(std::string text, std::vector<std::string> keys, float updateDelay = 0)
      : text(std::move(text)), updateDelay(updateDelay), keys(std::move(keys)) {}

  // Fills the word table; a word another part set before keeps its producer.
  static void Initialize();
  // The current value of `word`, "" for a word the table does not know.
  static std::string Value(const std::string& word);

  // Shows `text` with the current values of `keys`.
  void UpdateLabel();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
