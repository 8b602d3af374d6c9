/*
 * Answers questions about the hierarchy through the owning GameObject, and turns local values into
 * world ones by climbing the parents. RefreshWorld keeps the plane map and remakes it only when
 * the local values or the parent's stamp differ from those it was made from. Depth, rotation and
 * lossy scale are not kept: each call works them out up the chain.
 */
#include "platform/transform.h"

#include "platform/game_object.h"

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
  return static_cast<int>(owner_->children().size());
}

Transform* Transform::GetChild(int index) const {
  const auto& children = owner_->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return &children[index]->transform();
}

int Transform::GetSiblingIndex() const {
  GameObject* p = owner_->parent();
  if (!p) return 0;
  const auto& siblings = p->children();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == owner_) return static_cast<int>(i);
  return 0;
}

Transform* Transform::Find(const std::string& name) const {
  for (GameObject* child : owner_->children())
    if (child->name == name) return &child->transform();
  return nullptr;
}

FloatBits<5> Transform::LocalBits() const {
  return FloatBits<5>::Of(localPosition.x, localPosition.y, localRotation, localScale.x,
                          localScale.y);
}

const Affine2& Transform::RefreshWorld() const {
  const Transform* p = parent();
  const Affine2* parentWorld = nullptr;
  uint64_t parentStamp = 0;
  if (p) {
    // World() has to run before the stamp is read, because it may remake the parent's map and give
    // it a new stamp.
    parentWorld = &p->World();
    parentStamp = p->worldStamp_;
  }
  const FloatBits<5> local = LocalBits();
  // If a parent goes from stamp 4 to 9, a child that recorded 4 is remade too, though its own
  // local values stayed. A root compares against 0, which no made map carries, as stamps start at
  // 1.
  if (worldStamp_ == 0 || parentStamp != worldParentStamp_ || local != worldFrom_) {
    Affine2 own = Affine2::TRS(localPosition.xy(), localRotation, localScale.xy());
    world_ = p ? *parentWorld * own : own;
    worldFrom_ = local;
    worldParentStamp_ = parentStamp;
    worldStamp_ = ++stamps_;
  }
  // Marked even when the map was kept, so later calls in this pass skip the check. A local value
  // written after that goes unnoticed until the pass ends.
  if (caching_) cachedPass_ = pass_;
  return world_;
}

// Raising the count makes the marks of earlier passes stale, so each object is checked again once.
void Transform::BeginCachePass() {
  ++pass_;
  caching_ = true;
}

void Transform::EndCachePass() {
  caching_ = false;
}

float Transform::WorldZ() const {
  const Transform* p = parent();
  return p ? p->WorldZ() + localPosition.z : localPosition.z;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  if (!p) return localPosition;
  Vector2 xy = p->LocalToWorld().Apply(localPosition.xy());
  return {xy.x, xy.y, p->WorldZ() + localPosition.z};
}

// Under an unturned parent at (10, 0) with scale 2, world (14, 0) is stored as local (2, 0). Depth
// is only shifted by the parent's, not scaled.
void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  if (!p) {
    localPosition = world;
    return;
  }
  Vector2 xy = p->LocalToWorld().Inverse().Apply(world.xy());
  localPosition = {xy.x, xy.y, world.z - p->WorldZ()};
}

// A plain sum of degrees that is not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
  Transform* p = parent();
  localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

// Multiplies the scales axis by axis and leaves out any rotation between the levels.
Vector2 Transform::lossyScale() const {
  Transform* p = parent();
  Vector2 s = localScale.xy();
  if (!p) return s;
  Vector2 ps = p->lossyScale();
  return {s.x * ps.x, s.y * ps.y};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector2 xy = LocalToWorld().Apply(local.xy());
  return {xy.x, xy.y, WorldZ() + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector2 xy = LocalToWorld().Inverse().Apply(world.xy());
  return {xy.x, xy.y, world.z - WorldZ()};
}
