#pragma once

#include <cstdint>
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

  // localPosition, localRotation and localScale: declared below, among the
  // kept map's fields.

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector2 lossyScale() const;
  // Local-to-world map of the plane part.
  Affine2 LocalToWorld() const { return World(); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Changes whenever LocalToWorld() gives a map made anew: while it stays, so
  // does the map (and what was drawn from it).
  uint64_t WorldStamp() const {
    World();
    return worldStamp_;
  }

  // Just past what asking for an unchanged map reads of this transform (the
  // object's parent link lies right before it): what the draw walk fetches early.
  const void* CheckedEnd() const { return &worldFrom_ + 1; }

  // While a pass is open nothing moves (the frame's draw list is being built),
  // so each object's world map is computed once and shared by its children.
  static void BeginCachePass();
  static void EndCachePass();

 private:
  // Game code writes the local values directly, so the world map is kept with
  // what it was made from: the local values as bits and the parent's stamp.
  // While those match it is the very map a new computation would give. Every
  // map made takes a fresh stamp from one rising count, so another parent (a
  // new one, or one made where a destroyed parent lived) never matches.
  FloatBits<5> LocalBits() const;
  // The world map, up to date; read straight from the object once this pass made it.
  const Affine2& World() const {
    return caching_ && cachedPass_ == pass_ ? world_ : RefreshWorld();
  }
  const Affine2& RefreshWorld() const;
  // position().z, without the plane part's maps.
  float WorldZ() const;

  // What asking for the map reads comes first: a parent made in this pass is
  // asked for its pass and stamp only, one line; a child checks what its map
  // was made from up to `worldFrom_`.
  GameObject* owner_;
  mutable unsigned cachedPass_ = 0;

 public:
  float localRotation = 0;  // degrees, counter-clockwise about the view axis

 private:
  mutable uint64_t worldStamp_ = 0;  // 0 until a map was made
  mutable uint64_t worldParentStamp_ = 0;

 public:
  Vector3 localPosition;
  Vector3 localScale{1, 1, 1};

 private:
  mutable FloatBits<5> worldFrom_;
  mutable Affine2 world_;
  static inline uint64_t stamps_ = 0;
  static inline unsigned pass_ = 0;
  static inline bool caching_ = false;
};
