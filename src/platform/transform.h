#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

class GameObject;

// Position, rotation about the view axis and scale of an object, relative to
// its parent; world values are computed through the parents.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;
  // Re-parents the object; by default its world position, rotation and scale stay.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // The index of this object among its siblings.
  int GetSiblingIndex() const;
  // A direct child by name, or nullptr.
  Transform* Find(const std::string& name) const;

  Vector3 localPosition;
  float localRotation = 0;  // degrees, counter-clockwise about the view axis
  Vector3 localScale{1, 1, 1};

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector2 lossyScale() const;
  // Local-to-world map of the plane part.
  Affine2 LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // While a pass is open nothing moves (the frame's draw list is being built),
  // so each object's world map is computed once and shared by its children.
  static void BeginCachePass();
  static void EndCachePass();

 private:
  GameObject* owner_;
  mutable Affine2 cachedWorld_;
  mutable unsigned cachedPass_ = 0;
  static inline unsigned pass_ = 0;
  static inline bool caching_ = false;
};
