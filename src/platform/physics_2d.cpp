/*
 * Answers which colliders lie under a point by scanning the current registry linearly. Collect
 * gathers the live, enabled colliders that hold the point, and Better ranks them for both queries.
 * With no registry the result is empty or null.
 */
#include "platform/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/collider_2d.h"
#include "platform/game_object.h"

namespace {
struct Hit {
  Collider2D* collider;
  float z;
  float distance;
  size_t age;  // creation rank: higher is newer
};

// Closer centres count as equal within this, so rounding never decides.
constexpr float kDistanceTolerance = 1e-5f;

bool Better(const Hit& a, const Hit& b) {
  if (a.z != b.z) return a.z < b.z;
  // With equal z, distances 0.500000 and 0.500004 differ by less than the tolerance, so the choice
  // falls through to age; 0.50 against 0.51 is settled here.
  if (std::fabs(a.distance - b.distance) > kDistanceTolerance) return a.distance < b.distance;
  return a.age > b.age;
}

std::vector<Hit> Collect(Vector2 point) {
  std::vector<Hit> hits;
  RenderRegistry* registry = RenderRegistry::Current();
  if (!registry) return hits;
  const auto& colliders = registry->colliders.items();
  for (size_t i = 0; i < colliders.size(); ++i) {
    Collider2D* c = colliders[i];
    if (!c->IsAlive() || !c->isActiveAndEnabled() || !c->OverlapPoint(point)) continue;
    hits.push_back({c, c->transform().position().z, Vector2::Distance(point, c->worldCenter()), i});
  }
  return hits;
}
}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
  std::vector<Hit> hits = Collect(point);
  if (hits.empty()) return nullptr;
  // Better puts the preferred hit first, so the minimum is the best one.
  return std::min_element(hits.begin(), hits.end(), Better)->collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
  std::vector<Hit> hits = Collect(point);
  std::sort(hits.begin(), hits.end(), Better);
  std::vector<Collider2D*> colliders;
  colliders.reserve(hits.size());
  for (const Hit& hit : hits) colliders.push_back(hit.collider);
  return colliders;
}
