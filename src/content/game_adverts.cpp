/*
 * Sets up adverts in two independent steps. BuildAdverts creates the manager with its ids and
 * chooses test mode by build type. InstallHouseAdverts builds a hidden overlay and hands it to the
 * advertising service it installs. The close button only switches the overlay off, so the same
 * object can be shown again.
 */
#include "content/game_adverts.h"

#include <memory>

#include "platform/advertising_sdk.h"
#include "platform/canvas.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "store/admob_manager.h"
#include "store/house_advertising_sdk.h"

namespace {

RectTransform* Place(GameObject* object, Vector2 at, Vector2 size) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return rect;
}

UIText* Text(Scene& scene, GameObject* parent, Vector2 at, const char* text, int fontSize) {
  GameObject* object = scene.CreateGameObject("Text", parent);
  // Each text gets the same 960 by 200 box, even the label of the 520 wide close button.
  Place(object, at, {960, 200});
  auto* label = object->AddComponent<UIText>();
  label->text = text;
  label->fontSize = fontSize;
  return label;
}

}  // namespace

AdmobManager* BuildAdverts(Scene& scene) {
  auto* adverts = scene.CreateGameObject("AdmobManager")->AddComponent<AdmobManager>();
  adverts->ID_android = "sugar-seeds";
  adverts->Inter_android = "sugar-seeds-interstitial";
  adverts->testInterstitialUnit = HouseAdvertisingSdk::kTestInterstitialUnit;
#ifdef NDEBUG
  // Test mode follows NDEBUG and so is fixed when the game is compiled; no run option changes it.
  adverts->IsTest = false;
#else
  adverts->IsTest = true;
#endif
  return adverts;
}

void InstallHouseAdverts(Scene& scene) {
  GameObject* overlay = scene.CreateGameObject("HouseAdvert", nullptr, false);
  auto* canvas = overlay->AddComponent<Canvas>();
  canvas->sortOrder = 100;
  canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
  GameObject* back = scene.CreateGameObject("Background", overlay);
  back->AddComponent<RectTransform>()->Stretch();
  back->AddComponent<UIImage>()->SetColor({0.12f, 0.3f, 0.2f, 1});
  Text(scene, back, {0, 300}, "Sugar Seeds", 120);
  Text(scene, back, {0, 140}, "More sweet levels wait on the map", 56);
  Text(scene, back, {0, 40}, "Boosters for tricky boards in the store", 48);
  GameObject* close = scene.CreateGameObject("HouseAdvertClose", back);
  Place(close, {0, -300}, {520, 170});
  close->AddComponent<UIImage>()->sprite = "button";
  // The handler keeps a Ref and checks it, so a press after the overlay is gone does nothing.
  close->AddComponent<UIButton>()->onClick.push_back([overlay = Ref<GameObject>(overlay)] {
    if (overlay) overlay->SetActive(false);
  });
  Text(scene, close, {0, 0}, "Close", 60);
  AdvertisingSdk::Install(std::make_shared<HouseAdvertisingSdk>(overlay, 20.f));
}
