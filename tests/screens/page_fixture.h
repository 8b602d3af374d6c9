#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/clip_builder.h"
#include "screens/c_panel.h"
#include "screens/ui_assistant.h"
#include "support/engine_fixture.h"

// A page system on its own object "UI", with panels below it. Build panels
// and pages, then Step(): the first frame collects the panels and shows the
// default page. Every raised onShowPage is kept in `shown`.
class PageTest : public EngineTest {
 protected:
  PageTest() {
    ui = Make("UI")->AddComponent<UIAssistant>();
    onShow_ =
        UIAssistant::onShowPage.Add([this](const std::string& page) { shown.push_back(page); });
  }

  // A panel whose show clip grows its x scale from 0 to 1 and whose hide clip
  // shrinks it back, each over `clipSeconds`; 0 gives a panel without clips.
  CPanel* AddPanel(const std::string& name, float clipSeconds = 0, bool visible = false,
                   GameObject* parent = nullptr) {
    GameObject* object = Make(name, parent ? parent : ui->gameObject(), visible);
    auto* anim = object->AddComponent<Animation>();
    auto* panel = object->AddComponent<CPanel>();
    if (clipSeconds > 0) {
      anim->AddClip(
          ClipBuilder("Show").Curve(AnimatedProperty::ScaleX, {{0, 0}, {clipSeconds, 1}}).Build());
      anim->AddClip(
          ClipBuilder("Hide").Curve(AnimatedProperty::ScaleX, {{0, 1}, {clipSeconds, 0}}).Build());
      panel->show = "Show";
      panel->hide = "Hide";
    }
    return panel;
  }

  UIAssistant::Page& AddPage(const std::string& name, std::initializer_list<CPanel*> panels,
                             std::initializer_list<CPanel*> ignoring = {}, bool isDefault = false) {
    UIAssistant::Page page;
    page.name = name;
    for (CPanel* p : panels) page.panels.emplace_back(p);
    for (CPanel* p : ignoring) page.ignoring_panels.emplace_back(p);
    page.default_page = isDefault;
    ui->pages.push_back(std::move(page));
    return ui->pages.back();
  }

  // Steps until no panel animates; false when they still do after `maxFrames`.
  bool SettlePanels(int maxFrames = 600) {
    return driver.StepUntil([] { return CPanel::uiAnimation == 0; }, maxFrames);
  }

  static bool Visible(const CPanel* panel) { return panel->gameObject()->activeSelf(); }

  UIAssistant* ui = nullptr;
  std::vector<std::string> shown;

 private:
  Event<const std::string&>::Subscription onShow_;
};
