#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

class MapLocation;

// One piece of the road in the map's order: the template it is copied from and
// how many level slots it holds.
struct MapLocationEntry {
  std::string templateName;
  int levelCount = 0;
};

// The level map of the page "LevelList": a long vertical road of map pieces
// seen through its own orthographic camera. Only the pieces near the view
// exist; the player drags it (with momentum), zooms it and taps level buttons.
// Motion and zoom run on real time, so the map works while game time stops.
class LevelMap : public Component {
 public:
  static inline LevelMap* main = nullptr;

  float mapSize = 1024;      // width of the map in pixels of artwork, 100 a world unit
  Ref<Camera> mapCamera;     // the map's own camera
  float spawnOffset = 0.1f;  // margin past the screen edges, of the larger side; pixels once awake
  Ref<GameObject> content;   // parent of the pieces that exist
  float friction = 10;       // pixels-per-frame of momentum lost each second
  std::vector<MapLocationEntry> locations;  // bottom (0) to top
  std::map<int, Ref<MapLocation>> locationsList;
  std::vector<int> locationLevelNumber;  // levels held by all pieces below each piece
  Vector2 inertion;
  bool drag = false;
  std::array<Vector2, 2> lastPosition{};
  Vector3 clickInfo;  // press position and its real time
  std::map<int, Vector2> touches;
  float camSizeMin = 3.5f, camSizeMax = 5;
  float widestViewAtLeast = 6;  // half-height of the widest view on a wide screen

  // A press is a tap when it lasts no longer and moves no farther (of the smaller side).
  static constexpr float kTapSeconds = 0.3f;
  static constexpr float kTapDistance = 0.05f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // Re-initializes every level button of the map.
  void UpdateMap();
  void UpdateMapParameters();
  // Moves the view by `delta` screen pixels: the map follows the pointer.
  void Move(Vector2 delta);
  // Zooms out for positive `z`, in by negative, within the limits.
  void Zoom(float z);
  void OnBeginDrag();
  void OnEndDrag();
  // 1 below the screen band, -1 above it, 0 inside (the band is widened by `spawnOffset`).
  int IsVisible(const GameObject* node) const;
  MapLocation* ShowNextLocation(MapLocation* piece);
  MapLocation* ShowPreviuosLocation(MapLocation* piece);
  void AddLocation(MapLocation* piece);
  void RemoveLocation(MapLocation* piece);

  // The piece holding level `level`: the last whose levels below are fewer.
  int LocationOfLevel(int level) const;
  // Levels on the whole map.
  int levelSlots() const;
  float cameraSize() const { return mapCamera ? mapCamera->orthographicSize : 0; }

 private:
  MapLocation* CreateLocation(int number, Vector3 at);
  Vector2 ScreenOf(const GameObject* node) const;
  void MouseNavigation();
  void TouchNavigation();
  bool PointerOverUI() const;
  Vector2 Pointer() const;
  void Show();

  bool touchDrag_ = false;  // the drag running is a touch drag
  Event<>::Subscription onResize_;
  Event<const std::string&>::Subscription onShowPage_;
};
