#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/random.h"

class LineRenderer;

// A jittering bolt between two moving objects. It fades out once its creator
// removes it or one of its ends is gone.
class Lightning : public Component {
 public:
  Ref<GameObject> start;
  Ref<GameObject> end;
  int32_t bend = 2;  // inner points of the bolt
  std::vector<Vector3> bendPoint;
  Color color = Color::White();
  std::string sortingLayer = "Default";
  int32_t sortingOrder = 0;
  Ref<LineRenderer> line;
  float distance = 0;
  float lastTime = -100;
  float frequency = 20;  // jitter changes per second
  bool destroing = false;
  Vector3 a;
  Vector3 b;

  // A new bolt from the template "Lightning", set up before its first frame.
  static Lightning* CreateLightning(int bend, GameObject* start, GameObject* end, Color color);
  // The fade-out; ends at once when it has already begun.
  Routine FadeOut();
  // Starts the fade-out.
  void Remove();

  void Start() override;
  void Update() override;

 private:
  RandomGenerator jitter_;
};
