// The game in a browser: the page's canvas, a finger or the mouse, Web Audio
// and a save in localStorage.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <exception>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/sprite_pictures.h"
#include "board/slot.h"
#include "content/game_scene.h"
#include "core/level_profile.h"
#include "map/level_button.h"
#include "map/level_map.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/memory_key_value_store.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/web/local_storage_key_value_store.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_game_loop.h"
#include "screens/c_panel.h"
#include "screens/ui_assistant.h"
#include "session/control_assistant.h"
#include "session/session_assistant.h"

// The page's height in device pixels, which sets how sharp the pictures are painted.
EM_JS(int, sugar_screen_pixels_high, (),
      { return Math.round(window.innerHeight * (window.devicePixelRatio || 1)); });

namespace {

WebBackend* backend = nullptr;
std::string probe;

nlohmann::json PagePoint(Vector2 pixel) {
  const Vector2 at = backend->ToPage(pixel);
  return {at.x, at.y};
}

std::optional<Vector2> CellPixel(int x, int y) {
  const Slot* slot = Slot::GetSlot(x, y);
  const ControlAssistant* control = ControlAssistant::main;
  const Camera* camera = control ? control->controlCamera.get() : nullptr;
  if (!slot || !camera) return std::nullopt;
  return camera->WorldToScreenPoint(slot->transform().position()).xy();
}

bool OnScreen(Vector2 pixel) {
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= static_cast<float>(backend->pixelWidth()) &&
         pixel.y <= static_cast<float>(backend->pixelHeight());
}

// The map's level buttons on screen: their numbers are drawn by the map's
// camera, so they are not among the interface's texts.
nlohmann::json MapLevels(Scene& scene) {
  nlohmann::json levels = nlohmann::json::array();
  const LevelMap* map = LevelMap::main;
  if (!map || !map->mapCamera) return levels;
  for (const LevelButton* button : scene.FindObjectsOfType<LevelButton>()) {
    if (button->gameObject()->destroyRequested()) continue;
    const Vector2 at = map->mapCamera->WorldToScreenPoint(button->transform().position()).xy();
    if (!OnScreen(at)) continue;
    levels.push_back(
        {{"level", button->level}, {"locked", button->IsLocked()}, {"at", PagePoint(at)}});
  }
  return levels;
}

// The interface's buttons that are shown, by name: the HUD's are pictures, not texts.
nlohmann::json Buttons(Scene& scene) {
  nlohmann::json buttons = nlohmann::json::array();
  for (const UIButton* button : scene.FindObjectsOfType<UIButton>()) {
    const auto* rect = button->GetComponent<RectTransform>();
    if (!rect || !button->isActiveAndEnabled()) continue;
    const Vector2 at = rect->screenCenter();
    if (OnScreen(at))
      buttons.push_back({{"name", button->gameObject()->name}, {"at", PagePoint(at)}});
  }
  return buttons;
}

void InstallSave() {
  if (LocalStorageKeyValueStore::Available()) {
    KeyValueStore::Install(std::make_shared<LocalStorageKeyValueStore>());
    return;
  }
  Log::Warning(
      "this browser window does not let the game keep a save; progress lasts until it closes");
  KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>());
}

}  // namespace

// What the game shows, for the browser tests and for anyone curious in the
// page's console: the page, the level in play, the board's cells and the
// moves the board allows, the map's level buttons, the interface's buttons,
// the texts and pictures on screen, in CSS pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sugar_probe() {
  nlohmann::json out;
  out["page"] = UIAssistant::main ? UIAssistant::main->GetCurrentPage() : "";
  // Panels still sliding in or out take no taps.
  out["panelsMoving"] = CPanel::uiAnimation > 0;
  out["level"] = LevelProfile::main ? LevelProfile::main->level : 0;
  SessionAssistant* session = SessionAssistant::main;
  out["playing"] = session && session->isPlaying;
  out["calm"] = session && session->CanIWait();
  out["score"] = session ? session->score : 0;
  if (session)
    out["busy"] = {{"animate", session->animate},
                   {"matching", session->matching},
                   {"gravity", session->gravity}};
  nlohmann::json cells = nlohmann::json::array();
  for (const Slot* slot : Slot::all)
    if (const auto at = CellPixel(slot->x, slot->y)) cells.push_back(PagePoint(*at));
  out["cells"] = cells;
  nlohmann::json moves = nlohmann::json::array();
  if (session && session->CanIWait())
    for (const Move& move : session->FindStandingMoves()) {
      const auto from = CellPixel(move.fromX, move.fromY), to = CellPixel(move.toX, move.toY);
      if (from && to)
        moves.push_back(
            {{"from", PagePoint(*from)}, {"to", PagePoint(*to)}, {"potential", move.potencial}});
    }
  out["moves"] = moves;
  Scene& scene = Engine::Current().scene();
  out["levels"] = MapLevels(scene);
  out["buttons"] = Buttons(scene);
  nlohmann::json texts = nlohmann::json::array();
  std::map<std::string, int> sprites;
  for (const DrawItem& item : backend->shown()) {
    if (item.kind == DrawItem::Kind::Text || item.kind == DrawItem::Kind::UIText) {
      const Vector2 centre = item.position + Vector2{(0.5f - item.pivot.x) * item.size.x,
                                                     (0.5f - item.pivot.y) * item.size.y};
      texts.push_back({{"text", item.label().text}, {"at", PagePoint(centre)}});
    } else if (!item.sprite.empty()) {
      ++sprites[item.sprite.str()];
    }
  }
  out["texts"] = texts;
  out["sprites"] = sprites;
  probe = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return probe.c_str();
}

int main() {
  try {
    InstallSave();
    backend = new WebBackend(SpritePictures::Painter(sugar_screen_pixels_high()));
    GameOptions options;
    const auto seed = static_cast<uint64_t>(emscripten_get_now() * 1000.0) ^
                      static_cast<uint64_t>(emscripten_random() * 4294967296.0);
    auto* engine = new Engine(backend, seed);
    engine->screenWidth = backend->pixelWidth();
    engine->screenHeight = backend->pixelHeight();
    BuildGameScene(engine->scene(), options, GameLevels(options));
    WebGameLoop::Start(*engine, *backend, [] {
      // A finger plays the board as a finger, the mouse as the mouse.
      if (ControlAssistant::main) ControlAssistant::main->isMobilePlatform = backend->touchInput();
    });
  } catch (const std::exception& e) {
    Log::Error(std::string("the game cannot start: ") + e.what());
    return 1;
  }
  return 0;
}
