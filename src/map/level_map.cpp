/*
 * Scrolls the level map by moving one camera over a column of map pieces. Update reads touches or
 * the mouse, and both end in Move, which holds the view inside the map and then tells each listed
 * piece that its position changed. `locationsList` keeps the pieces by number, so none is made
 * twice. `locationLevelNumber` is filled in Awake and has to exist before a level is looked up.
 * Disabling destroys the pieces, and enabling builds the one with the level of interest.
 */
#include "map/level_map.h"

#include <algorithm>
#include <cmath>

#include "board/content_assistant.h"
#include "core/level_profile.h"
#include "map/level_button.h"
#include "map/map_location.h"
#include "platform/collider_2d.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics_2d.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "screens/ui_assistant.h"

void LevelMap::Awake() {
  main = this;
  onResize_ = UIAssistant::onScreenResize.Add([this] { UpdateMapParameters(); });
  UpdateMapParameters();
  if (mapCamera) mapCamera->orthographicSize = camSizeMax;
  // Turns a share of the screen's longer side into pixels: 0.5 on 1080 by 1920 becomes 960. It
  // multiplies the field in place, so running it twice would scale it twice.
  spawnOffset *= static_cast<float>(std::max(Screen::width(), Screen::height()));
  // Running totals with a leading 0: pieces of 10, 15 and 20 levels give 0, 10, 25, 45. Entry i
  // counts the levels before piece i, and the last entry is the total.
  locationLevelNumber.assign(1, 0);
  for (const MapLocationEntry& entry : locations)
    locationLevelNumber.push_back(locationLevelNumber.back() + entry.levelCount);
  onShowPage_ = UIAssistant::onShowPage.Add([this](const std::string& page) {
    if (page == "LevelList") UpdateMap();
  });
}

void LevelMap::OnDestroy() {
  // Another map may have taken `main` over by now; then it stays.
  if (main == this) main = nullptr;
}

void LevelMap::UpdateMapParameters() {
  // At least 1, as the width is divided by below. With a mapSize of 1000 on a 1000 by 2000 screen
  // the formula gives 10, a view 20 high and 10 wide.
  const float width = static_cast<float>(std::max(1, Screen::width()));
  const float height = static_cast<float>(std::max(1, Screen::height()));
  // At the widest zoom the map fills the width of a portrait screen; a wide
  // screen shows it as a column with sky beside it instead of a close-up.
  camSizeMax = std::max(mapSize * height * 0.5f / (width * 100), widestViewAtLeast);
  // Never above the widest zoom, so the clamp in Zoom has a valid range.
  camSizeMin = std::min(3.5f, camSizeMax);
  if (mapCamera) mapCamera->orthographicSize = camSizeMax;
}

int LevelMap::levelSlots() const {
  return locationLevelNumber.empty() ? 0 : locationLevelNumber.back();
}

// Finds the last piece whose preceding total is below `level`: with totals 0, 10, 25, level 10 is
// on piece 0 and level 11 on piece 1. A level past the end gives the last piece, one below 1 the
// first.
int LevelMap::LocationOfLevel(int level) const {
  int found = 0;
  for (size_t i = 0; i < locations.size(); ++i)
    if (locationLevelNumber[i] < level) found = static_cast<int>(i);
  return found;
}

void LevelMap::OnEnable() {
  if (GameObject* node = content.get()) node->SetActive(true);
  if (Camera* camera = mapCamera.get()) camera->gameObject()->SetActive(true);
  Show();
}

void LevelMap::Show() {
  // Pieces already listed mean the map is built. CreateLocation uses ContentAssistant::main
  // without a check, so that check belongs here.
  if (!locationsList.empty() || locations.empty() || !ContentAssistant::main) return;
  const int level = LevelProfile::main ? LevelProfile::main->level : LevelButton::CurrentLevel();
  const int number = LocationOfLevel(level);
  MapLocation* piece = CreateLocation(number, content->transform().position());
  if (!piece || !mapCamera) return;
  // The view opens on the level of interest; the next move keeps the road's ends on screen.
  Transform& camera = mapCamera->transform();
  Vector3 at = camera.position();
  const float bottom = piece->previousLocationConnector->transform().position().y;
  const float top = piece->nextLocationConnector->transform().position().y;
  // The middle of the piece, kept when it has no button for the level.
  at.y = (bottom + top) * 0.5f;
  // The level's place on its piece, from 0: level 12 after a total of 10 gives 1.
  const int slot = level - 1 - locationLevelNumber[static_cast<size_t>(number)];
  if (Transform* buttons = piece->transform().Find("Buttons");
      buttons && slot >= 0 && slot < buttons->childCount())
    at.y = buttons->GetChild(slot)->position().y;
  camera.SetPosition(at);
  inertion = {};
}

// An empty list is what lets the next Show build again, and clearing the drag and the glide keeps
// the map still when it returns.
void LevelMap::OnDisable() {
  for (auto& [number, piece] : locationsList)
    if (MapLocation* p = piece.get()) p->gameObject()->scene().Destroy(p->gameObject());
  locationsList.clear();
  drag = false;
  touchDrag_ = false;
  inertion = {};
  if (GameObject* node = content.get()) node->SetActive(false);
  if (Camera* camera = mapCamera.get()) camera->gameObject()->SetActive(false);
}

void LevelMap::UpdateMap() {
  for (LevelButton* button : gameObject()->scene().FindObjectsOfType<LevelButton>())
    button->Initialize();
}

MapLocation* LevelMap::CreateLocation(int number, Vector3 at) {
  if (number < 0 || number >= static_cast<int>(locations.size()) || !content) return nullptr;
  GameObject* object =
      ContentAssistant::main->GetItem(locations[static_cast<size_t>(number)].templateName);
  // Parented first, so the scale and world position set next hold under the new parent.
  object->SetParent(content.get(), false);
  object->transform().localScale = {1, 1, 1};
  object->transform().SetPosition(at);
  auto* piece = object->GetComponent<MapLocation>();
  if (!piece) return nullptr;
  // Set before AddLocation, which files the piece under this number.
  piece->number = number;
  // Listed at once, so no second copy of it is made before it starts.
  AddLocation(piece);
  return piece;
}

// Gives the listed piece if there is one, else makes it at this piece's top joint; null past the
// last piece.
MapLocation* LevelMap::ShowNextLocation(MapLocation* piece) {
  const int n = piece->number + 1;
  if (n < 0 || n >= static_cast<int>(locations.size())) return nullptr;
  if (auto it = locationsList.find(n); it != locationsList.end() && it->second)
    return it->second.get();
  return CreateLocation(n, piece->nextLocationConnector->transform().position());
}

MapLocation* LevelMap::ShowPreviuosLocation(MapLocation* piece) {
  const int n = piece->number - 1;
  if (n < 0 || n >= static_cast<int>(locations.size())) return nullptr;
  if (auto it = locationsList.find(n); it != locationsList.end() && it->second)
    return it->second.get();
  // A temporary place: the new piece's joint can be measured only once the piece exists.
  MapLocation* created = CreateLocation(n, content->transform().position());
  if (!created) return nullptr;
  // Its top joint lands on this piece's bottom joint.
  const Vector3 joint = piece->previousLocationConnector->transform().position();
  const Vector3 own = created->nextLocationConnector->transform().position();
  Transform& t = created->transform();
  // With the new top joint at y 4 and this bottom joint at y -6, the piece shifts by -10.
  t.SetPosition(t.position() + (joint - own));
  return created;
}

void LevelMap::AddLocation(MapLocation* piece) {
  locationsList[piece->number] = piece;
}

void LevelMap::RemoveLocation(MapLocation* piece) {
  auto it = locationsList.find(piece->number);
  // Erases only this very piece, so a late removal cannot drop another one listed under the same
  // number.
  if (it != locationsList.end() && it->second.get() == piece) locationsList.erase(it);
}

Vector2 LevelMap::ScreenOf(const GameObject* node) const {
  const Vector3 p = mapCamera->WorldToScreenPoint(node->transform().position());
  return {p.x, p.y};
}

// Gives 1 for a node below the screen by more than the margin, -1 for one above it by at least the
// margin, else 0. With a height of 1920 and a margin of 960, that is below -960 and from 2880 up.
int LevelMap::IsVisible(const GameObject* node) const {
  if (!node || !mapCamera) return 0;
  const float y = ScreenOf(node).y;
  if (y < -spawnOffset) return 1;
  if (y >= static_cast<float>(Screen::height()) + spawnOffset) return -1;
  return 0;
}

// `delta` is the map's slide in screen pixels; the camera moves the opposite way.
void LevelMap::Move(Vector2 delta) {
  if (!mapCamera) return;
  const float height = static_cast<float>(std::max(1, Screen::height()));
  if (auto it = locationsList.find(0); it != locationsList.end() && it->second) {
    const float y = ScreenOf(it->second->previousLocationConnector.get()).y;
    // The map's lower end may not rise above the screen's bottom edge: with the end at y -30, a
    // delta of 50 is cut to 30 and the glide stops.
    if (y + delta.y >= 0) {
      inertion = {};
      delta.y = -y;
    }
  }
  const int top = static_cast<int>(locations.size()) - 1;
  if (auto it = locationsList.find(top); it != locationsList.end() && it->second) {
    const float y = ScreenOf(it->second->nextLocationConnector.get()).y;
    // The upper end likewise may not sink below the top edge. Checked second, it decides when the
    // map is shorter than the screen.
    if (y + delta.y <= height) {
      inertion = {};
      delta.y = height - y;
    }
  }
  Transform& camera = mapCamera->transform();
  const float size = mapCamera->orthographicSize;
  Vector3 at = camera.position();
  // World units per pixel: size 5 on a height of 1000 gives 0.01.
  const float scale = 2 * size / height;
  at.x -= delta.x * scale;
  at.y -= delta.y * scale;
  // Never past the map's sides: none to spare when the view is as wide as the map.
  const float side = std::max(0.f, mapSize / 200 - size * mapCamera->aspect());
  at.x = std::clamp(at.x, -side, side);
  camera.SetPosition(at);
  // A copy, since pieces come and go on the way.
  std::vector<Ref<MapLocation>> pieces;
  for (auto& [number, piece] : locationsList) pieces.push_back(piece);
  // A piece already marked for destruction, perhaps by one earlier in this loop, is skipped.
  for (Ref<MapLocation>& piece : pieces)
    if (MapLocation* p = piece.get(); p && !p->gameObject()->destroyRequested())
      p->OnPositionChanged();
}

// `z` is a rate per second and widens the view when positive: 200 over a frame of 0.02 s adds 4.
void LevelMap::Zoom(float z) {
  if (!mapCamera) return;
  mapCamera->orthographicSize = std::clamp(
      mapCamera->orthographicSize + Time::unscaledDeltaTime() * z, camSizeMin, camSizeMax);
  // A zoom out near the map's side or end would show past it; the next move puts it back.
  Move({0, 0});
}

void LevelMap::Update() {
  // `touchDrag_` keeps the touch path for one more frame after the last finger lifts, so that
  // TouchNavigation can end the drag.
  if (Input::touchCount() > 0 || touchDrag_)
    TouchNavigation();
  else
    MouseNavigation();
  // While held, the map has already been moved by the navigation; what follows is the glide after
  // release.
  if (drag) return;
  Move(inertion);
  const float length = std::sqrt(inertion.x * inertion.x + inertion.y * inertion.y);
  const float shrunk = std::max(0.f, length - Time::unscaledDeltaTime() * friction);
  // Shortens the glide without turning it: length 10 shrunk to 9 scales both parts by 0.9. The
  // test on length also avoids dividing by zero.
  inertion = length > 0 && shrunk > 0 ? inertion * (shrunk / length) : Vector2{};
}

void LevelMap::MouseNavigation() {
  const Vector2 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    lastPosition[0] = pointer;
    OnBeginDrag();
  }
  // A press that began over the interface never set `drag`, so it moves nothing.
  if (drag && Input::GetMouseButton(0)) {
    // The last frame's movement stays here and becomes the glide on release.
    inertion = pointer - lastPosition[0];
    Move(inertion);
    lastPosition[0] = pointer;
  }
  if (drag && Input::GetMouseButtonUp(0)) OnEndDrag();
  if (const float wheel = Input::mouseScrollDelta(); wheel != 0) Zoom(wheel * 200);
}

void LevelMap::TouchNavigation() {
  const int count = Input::touchCount();
  if (count == 0) {
    // Has to come before `touchDrag_` is cleared, because OnEndDrag reads it to pick the finger's
    // last position.
    if (drag) OnEndDrag();
    touchDrag_ = false;
    return;
  }
  if (!drag) {
    OnBeginDrag();
    // Stays false when the start was refused over the interface; the next frame with a finger down
    // tries again.
    touchDrag_ = drag;
  }
  if (!drag) return;
  Vector2 delta;
  int known = 0;
  // Averages the movement of fingers known from the last frame, so a newly placed finger causes no
  // jump: moves of 10 and 20 give 15.
  for (int i = 0; i < count; ++i) {
    const Touch touch = Input::GetTouch(i);
    if (auto it = touches.find(touch.fingerId); it != touches.end()) {
      delta = delta + (touch.position - it->second);
      ++known;
    }
  }
  if (known > 0) delta = delta * (1.f / static_cast<float>(known));
  // Rebuilt from the present touches, which drops lifted fingers.
  touches.clear();
  for (int i = 0; i < count; ++i)
    touches[Input::GetTouch(i).fingerId] = Input::GetTouch(i).position;
  const Touch first = Input::GetTouch(0);
  // Where the finger is, or was lifted: a tap put down and lifted within one
  // frame arrives only as a lifted touch, and the tap is judged from here.
  lastPosition[0] = first.position;
  // A lifted finger leaves `inertion` as it was, so the glide keeps the last real movement.
  if (first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled) {
    inertion = delta;
    Move(delta);
  }
  if (count >= 2) {
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    // Taking off deltaPosition gives the fingers' previous places. Going from 100 to 120 pixels
    // apart gives a factor of -0.2, and the negative rate zooms in.
    const Vector2 before = (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
    const Vector2 now = a.position - b.position;
    const float dBefore = std::sqrt(before.x * before.x + before.y * before.y);
    const float dNow = std::sqrt(now.x * now.x + now.y * now.y);
    if (dBefore > 0 && dBefore != dNow) Zoom((dBefore - dNow) / dBefore * cameraSize() * 200);
  }
}

bool LevelMap::PointerOverUI() const {
  return Input::IsPointerOverUI();
}

Vector2 LevelMap::Pointer() const {
  if (touchDrag_ || Input::touchCount() > 0)
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : lastPosition[0];
  return Input::mousePosition();
}

void LevelMap::OnBeginDrag() {
  if (PointerOverUI()) return;
  drag = true;
  inertion = {};
  const Vector2 pointer = Pointer();
  // The press's place in x and y and its time in z, from which OnEndDrag tells a tap from a drag.
  clickInfo = {pointer.x, pointer.y, Time::realtimeSinceStartup()};
  touches.clear();
  for (int i = 0; i < Input::touchCount(); ++i)
    touches[Input::GetTouch(i).fingerId] = Input::GetTouch(i).position;
}

void LevelMap::OnEndDrag() {
  // Cleared before the returns below, so the glide starts whether or not this was a tap.
  drag = false;
  if (PointerOverUI()) return;
  if (Time::realtimeSinceStartup() - clickInfo.z > kTapSeconds) return;
  const Vector2 pointer = touchDrag_ ? lastPosition[0] : Input::mousePosition();
  const float dx = pointer.x - clickInfo.x, dy = pointer.y - clickInfo.y;
  const float smaller =
      static_cast<float>(std::max(1, std::min(Screen::width(), Screen::height())));
  // Measured against the smaller screen side, so the limit does not depend on resolution: 27
  // pixels of 1080 are 0.025.
  if (std::sqrt(dx * dx + dy * dy) / smaller > kTapDistance) return;
  if (!mapCamera) return;
  const Vector3 world = mapCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  // The first collider with a LevelButton takes the tap, so overlapping buttons cannot both react.
  for (Collider2D* hit : Physics2D::OverlapPointAll({world.x, world.y}))
    if (hit->GetComponent<LevelButton>()) {
      hit->gameObject()->SendMessage("OnClick");
      return;
    }
}
