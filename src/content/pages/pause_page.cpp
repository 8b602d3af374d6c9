/*
 * Builds the pause popup on a dimmed panel over the board. Resume, which the back key also
 * presses, goes to the previous page, while Quit goes through the session.
 */
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "screens/ui_assistant.h"
#include "session/session_assistant.h"

void BuildPausePage(PageBuilder& b, CPanel* field) {
  CPanel* paused = b.Panel("PausePanel", kDim);
  GameObject* card = b.Card(paused, 900);
  b.CardText(card, {0, 300}, "Paused", 96);
  b.Button(
      "ResumeButton", card, {0, 90}, "Resume",
      [] {
        if (UIAssistant::main) UIAssistant::main->ShowPreviousPage();
      },
      true);
  b.Button("PauseQuitButton", card, {0, -120}, "Quit", [] { OnSession(&SessionAssistant::Quit); });
  b.MuteButton(card, {0, -320});
  // No clock panel is listed here, unlike on the goal banner's page.
  b.AddPage("Pause", {field, paused});
}
