#include "platform/draw_list_builder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/particle_system.h"
#include "platform/renderer.h"
#include "platform/screen.h"
#include "platform/sorting_layers.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_graphic.h"
#include "platform/ui_layout.h"

namespace {
// The renderers and their objects lie all over the heap and a frame waits on
// memory more than it computes: the ones a few places ahead are fetched early.
constexpr size_t kAhead = 8;
// A sprite renderer, the most common, ends within this many bytes of its start.
constexpr size_t kRendererBytes = 448;
// Fetches every cache line of [object, object + bytes): one fetch every 64
// bytes from the start and one at the end catch them all however the object
// is aligned, in a count of steps that depends on `bytes` alone (objects from
// the block pool are aligned every which way, and a count that followed the
// alignment would be guessed wrong at every other renderer).
void Prefetch(const void* object, size_t bytes) {
  const char* start = static_cast<const char*>(object);
  for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(start + at);
  __builtin_prefetch(start + bytes - 1);
}

template <class T>
bool Shown(const T* component) {
  return component->IsAlive() && component->isActiveAndEnabled();
}
}  // namespace

// Only the parts of a renderer each walk reads are fetched: the component's
// switches, then either its sorting fields or its own class's fields.
void DrawListBuilder::PrefetchForOrder(const Renderer* r) {
  Prefetch(r, 64);
  const char* first = reinterpret_cast<const char*>(&r->sortingLayerName);
  const char* last = reinterpret_cast<const char*>(&r->drawPlace_ + 1);
  Prefetch(first, static_cast<size_t>(last - first));
}

void DrawListBuilder::PrefetchForDrawing(const Renderer* r) {
  Prefetch(r, 64);
  Prefetch(reinterpret_cast<const char*>(r) + sizeof(Renderer), kRendererBytes - sizeof(Renderer));
}

void DrawListBuilder::ShowLayersOf(const Camera& camera) {
  size_t count = SortingLayers::names().size();
  layerShown_.assign(count, camera.visibleLayers.empty());
  for (const std::string& name : camera.visibleLayers)
    if (int index = SortingLayers::Find(name); index >= 0) layerShown_[index] = true;
}

void DrawListBuilder::ProjectClipsThrough(const RenderView& view) {
  clips_.assign(SortingLayers::names().size(), std::nullopt);
  for (size_t layer = 0; layer < clips_.size(); ++layer) {
    const std::optional<Rect> world = SortingLayers::ClipOf(static_cast<int>(layer));
    if (!world) continue;
    const Vector2 a = view.worldToScreen.Apply({world->x, world->y});
    const Vector2 b = view.worldToScreen.Apply({world->xMax(), world->yMax()});
    clips_[layer] =
        Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
}

bool DrawListBuilder::ByLayerOrderAndAge(const Entry& a, const Entry& b) {
  return std::tie(a.layer, a.order, a.age) < std::tie(b.layer, b.order, b.age);
}

DrawListBuilder::Entry DrawListBuilder::EntryOf(Renderer* r, uint64_t ticket) {
  return {r->sortingLayerIndex(),
          r->sortingOrder,
          ticket,
          r,
          &r->gameObject()->transform(),
          r->isSprite_ ? static_cast<const SpriteRenderer*>(r) : nullptr};
}

namespace {
// A set of tickets for the few renderers gone since the last pass, looked up
// once for each kept one.
class TicketSet {
 public:
  TicketSet(const std::vector<uint64_t>& tickets, std::vector<uint64_t>& table) : table_(table) {
    size_t size = 16;
    while (size < tickets.size() * 2) size *= 2;
    table_.assign(size, 0);
    mask_ = size - 1;
    for (uint64_t ticket : tickets) {
      size_t at = Hash(ticket);
      while (table_[at] != 0) at = (at + 1) & mask_;
      table_[at] = ticket + 1;
    }
  }
  bool Holds(uint64_t ticket) const {
    for (size_t at = Hash(ticket);; at = (at + 1) & mask_) {
      if (table_[at] == ticket + 1) return true;
      if (table_[at] == 0) return false;
    }
  }

 private:
  size_t Hash(uint64_t ticket) const {
    return static_cast<size_t>((ticket * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }
  std::vector<uint64_t>& table_;
  size_t mask_ = 0;
};
}  // namespace

void DrawListBuilder::CollectInDrawingOrder(ComponentList<Renderer>& list) {
  // The order is layer, order in the layer, age: one total order. From one
  // frame to the next most renderers keep their place, so those are dealt back
  // to the last such pass's places; only the ones that came, came back or
  // changed layer or order are sorted, and merged in. That is the order a
  // full sort gives.
  const std::vector<Renderer*>& renderers = list.items();
  const std::vector<uint64_t>& tickets = list.tickets();
  kept_.assign(lastShown_, Entry{});
  fresh_.clear();
  unshown_.clear();
  for (size_t i = 0; i < renderers.size(); ++i) {
    if (i + kAhead < renderers.size()) PrefetchForOrder(renderers[i + kAhead]);
    Renderer* r = renderers[i];
    if (!Shown(r)) {
      unshown_.push_back({tickets[i], r});
      continue;
    }
    const Entry e = EntryOf(r, tickets[i]);
    const Renderer::DrawPlace& place = r->drawPlace_;
    if (place.build + 1 == build_ && place.rank < kept_.size() && place.layer == e.layer &&
        place.order == e.order)
      kept_[place.rank] = e;
    else
      fresh_.push_back(e);
  }
  std::erase_if(kept_, [](const Entry& e) { return e.renderer == nullptr; });
  std::sort(fresh_.begin(), fresh_.end(), ByLayerOrderAndAge);
  entries_.resize(kept_.size() + fresh_.size());
  std::merge(kept_.begin(), kept_.end(), fresh_.begin(), fresh_.end(), entries_.begin(),
             ByLayerOrderAndAge);
  for (size_t rank = 0; rank < entries_.size(); ++rank) {
    const Entry& e = entries_[rank];
    e.renderer->drawPlace_ = {build_, rank, e.layer, e.order};
  }
  lastShown_ = entries_.size();
  NoteListSeen(list);
}

bool DrawListBuilder::MergeArrivals(ComponentList<Renderer>& list) {
  // The places a full pass deals back stay those of that pass: the kept
  // renderers keep their order among themselves, and the ones merged in here
  // are sorted again by the next full pass.
  if (!list.RemovedSince(seenRemovals_, gone_)) return false;
  if (!gone_.empty()) {
    const TicketSet gone(gone_, goneTable_);
    std::erase_if(entries_, [&](const Entry& e) { return gone.Holds(e.age); });
    std::erase_if(unshown_, [&](const Unshown& u) { return gone.Holds(u.ticket); });
  }
  fresh_.clear();
  if (sortedSwitchesOn_ != Component::switchesOn())
    std::erase_if(unshown_, [&](const Unshown& u) {
      if (!Shown(u.renderer)) return false;
      fresh_.push_back(EntryOf(u.renderer, u.ticket));
      return true;
    });
  const std::vector<Renderer*>& renderers = list.items();
  const std::vector<uint64_t>& tickets = list.tickets();
  const size_t first = static_cast<size_t>(
      std::lower_bound(tickets.begin(), tickets.end(), seenTicket_) - tickets.begin());
  for (size_t i = first; i < renderers.size(); ++i) {
    Renderer* r = renderers[i];
    if (Shown(r))
      fresh_.push_back(EntryOf(r, tickets[i]));
    else
      unshown_.push_back({tickets[i], r});
  }
  if (!fresh_.empty()) {
    std::sort(fresh_.begin(), fresh_.end(), ByLayerOrderAndAge);
    merged_.resize(entries_.size() + fresh_.size());
    std::merge(entries_.begin(), entries_.end(), fresh_.begin(), fresh_.end(), merged_.begin(),
               ByLayerOrderAndAge);
    entries_.swap(merged_);
  }
  NoteListSeen(list);
  return true;
}

void DrawListBuilder::NoteListSeen(const ComponentList<Renderer>& list) {
  seenTicket_ = list.nextTicket();
  seenRemovals_ = list.removals();
}

uint64_t DrawListBuilder::StampOf(size_t pass, const Affine2& worldToScreen) {
  const auto bits = FloatBits<6>::Of(worldToScreen.a, worldToScreen.b, worldToScreen.c,
                                     worldToScreen.d, worldToScreen.tx, worldToScreen.ty);
  if (pass >= views_.size()) views_.resize(pass + 1);
  ViewSeen& seen = views_[pass];
  if (seen.stamp == 0 || !(seen.bits == bits)) seen = {bits, ++viewStamps_};
  return seen.stamp;
}

bool DrawListBuilder::DrawCameras(std::vector<DrawItem>& out, bool checkPlaces) {
  for (size_t c = 0; c < cameras_.size(); ++c) {
    const Camera* camera = cameras_[c];
    RenderView view{static_cast<int>(c), camera->WorldToScreenMatrix(), camera->pixelsPerUnit(),
                    static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    view.stamp = StampOf(c, view.worldToScreen);
    if (camera->clearScreen) {
      DrawItem clear;
      clear.kind = DrawItem::Kind::Clear;
      clear.camera = view.camera;
      clear.color = camera->backgroundColor;
      out.push_back(std::move(clear));
    }
    ShowLayersOf(*camera);
    ProjectClipsThrough(view);
    const size_t shown = entries_.size();
    for (size_t n = 0; n < shown; ++n) {
      const Entry& e = entries_[n];
      // The renderer, and the parent link and transform fields the map's check
      // reads (a parent is mostly drawn already, so at hand).
      if (n + kAhead < shown) PrefetchForDrawing(entries_[n + kAhead].renderer);
      if (n + kAhead / 2 < shown) {
        const Transform* t = entries_[n + kAhead / 2].transform;
        const char* first = reinterpret_cast<const char*>(t) - sizeof(GameObject*);
        Prefetch(first, static_cast<size_t>(static_cast<const char*>(t->CheckedEnd()) - first));
      }
      if (checkPlaces && n + kAhead < shown) PrefetchForOrder(entries_[n + kAhead].renderer);
      // Gone off or dead since it was placed: leaving it out keeps the others' order.
      if (!Shown(e.renderer)) continue;
      if (checkPlaces &&
          (e.renderer->sortingLayerIndex() != e.layer || e.renderer->sortingOrder != e.order))
        return false;
      if (!layerShown_[e.layer]) continue;
      const std::optional<Rect>& clip = clips_[e.layer];
      const ItemSorting sorting{static_cast<int16_t>(view.camera), static_cast<int16_t>(e.layer),
                                e.order, clip ? &*clip : nullptr};
      if (e.sprite) {
        e.sprite->AppendSorted(view, &sorting, out);
        continue;
      }
      const size_t first = out.size();
      e.renderer->AppendDrawItems(view, out);
      DrawItem* const end = out.data() + out.size();
      for (DrawItem* item = out.data() + first; item != end; ++item) {
        item->camera = sorting.camera;
        item->sortingLayer = sorting.layer;
        item->sortingOrder = sorting.order;
      }
      if (sorting.clip)
        for (DrawItem* item = out.data() + first; item != end; ++item) {
          item->clipped = true;
          item->clip = *sorting.clip;
        }
    }
    checkPlaces = false;  // the first camera saw every renderer
  }
  return true;
}

void DrawListBuilder::Build(std::vector<DrawItem>& out, RenderRegistry& registry,
                            UILayout& layout) {
  // Room for last frame's items with this frame's particles instead of last
  // frame's: a blast's hundreds of particles do not move the list mid-build.
  size_t particles = 0;
  for (const ParticleSystem* system : registry.particleSystems.items())
    if (Shown(system)) particles += static_cast<size_t>(system->particleCount());
  out.reserve(lastSize_ - std::min(lastSize_, lastParticles_) + particles);
  lastParticles_ = particles;

  cameras_.clear();
  for (Camera* camera : registry.cameras.items())
    if (Shown(camera)) cameras_.push_back(camera);
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  auto orderSeen = [&] {
    orderHeld_ = true;
    sortedListChanges_ = registry.renderers.changes();
    sortedSwitchesOn_ = Component::switchesOn();
  };
  auto sortAgain = [&] {
    ++build_;
    CollectInDrawingOrder(registry.renderers);
    orderSeen();
  };
  bool checkPlaces = false;
  if (cameras_.empty()) {
    entries_.clear();
    lastShown_ = 0;  // a frame without cameras keeps no places
    orderHeld_ = false;
  } else if (orderHeld_ && sortedListChanges_ == registry.renderers.changes() &&
             sortedSwitchesOn_ == Component::switchesOn()) {
    checkPlaces = true;
  } else if (orderHeld_ && MergeArrivals(registry.renderers)) {
    orderSeen();
    checkPlaces = true;
  } else {
    sortAgain();
  }

  Transform::BeginCachePass();
  const size_t worldStart = out.size();
  if (!DrawCameras(out, checkPlaces)) {
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(worldStart), out.end());
    sortAgain();
    DrawCameras(out, false);
  }
  Transform::EndCachePass();

  layout.Build(registry);
  for (const UINode& node : layout.nodes()) {
    if (!node.graphic) continue;
    size_t first = out.size();
    node.graphic->AppendDrawItem(node.frame, out);
    for (size_t i = first; i < out.size(); ++i) out[i].sortingOrder = node.sortOrder;
  }
  lastSize_ = out.size();
}
