#pragma once

#include <functional>
#include <string>

#include "platform/component.h"

// Keeps the interface text on its object showing what `text` says, read each
// frame while the label is shown: a popup's level number, the moves left.
class PageLabel : public Component {
 public:
  explicit PageLabel(std::function<std::string()> text) : text(std::move(text)) {}

  std::function<std::string()> text;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};
