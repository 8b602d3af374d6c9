#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "screens/ui_assistant.h"
#include "session/session_assistant.h"

void BuildPausePage(PageBuilder& b, CPanel* field) {
  CPanel* paused = b.Panel("PausePanel", kDim);
  GameObject* card = b.Card(paused, 800);
  b.CardText(card, {0, 240}, "Paused", 96);
  b.Button(
      "ResumeButton", card, {0, 20}, "Resume",
      [] {
        if (UIAssistant::main) UIAssistant::main->ShowPreviousPage();
      },
      true);
  b.Button("PauseQuitButton", card, {0, -200}, "Quit", [] { OnSession(&SessionAssistant::Quit); });
  b.AddPage("Pause", {field, paused});
}
