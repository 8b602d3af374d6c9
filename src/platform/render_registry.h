#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/close_gaps.h"
#include "platform/rect.h"

class Camera;
class Canvas;
class Collider2D;
class ParticleSystem;
class Renderer;

// Components of one kind in creation order. A removal leaves a gap that the
// next read closes, so destroying a whole board stays cheap; each addition
// gets a ticket, rising with age, that finds it again without a search. A
// list nobody reads (nothing draws a headless game) closes its gaps when they
// outnumber the living, so chips made and destroyed all game do not pile up.
template <class T>
class ComponentList {
 public:
  uint64_t Add(T* item) {
    if (gaps_ > 64 && gaps_ * 2 > items_.size()) CloseGaps();
    ++changes_;
    items_.push_back(item);
    tickets_.push_back(nextTicket_);
    return nextTicket_++;
  }
  void Remove(T* item, uint64_t ticket) {
    auto it = std::lower_bound(tickets_.begin(), tickets_.end(), ticket);
    if (it == tickets_.end() || *it != ticket) return;
    T*& slot = items_[static_cast<size_t>(it - tickets_.begin())];
    if (slot != item) return;
    slot = nullptr;
    ++gaps_;
    ++changes_;
    removed_.push_back(ticket);
    if (removed_.size() > kRemovalsKept) {  // nobody read them (nothing draws): the older half goes
      const size_t dropped = removed_.size() / 2;
      removed_.erase(removed_.begin(), removed_.begin() + static_cast<std::ptrdiff_t>(dropped));
      removalsDropped_ += dropped;
    }
  }
  // Every registered component, oldest first (some may be dead until the frame ends).
  const std::vector<T*>& items() {
    if (gaps_) CloseGaps();
    return items_;
  }

  // The tickets of items(), one each, rising (some may be dead until the frame ends).
  const std::vector<uint64_t>& tickets() {
    if (gaps_) CloseGaps();
    return tickets_;
  }
  // The ticket the next addition gets: items added after a look have this or higher.
  uint64_t nextTicket() const { return nextTicket_; }

  // Additions and removals so far: while it stays, the list holds the same items.
  uint64_t changes() const { return changes_; }

  // Removals so far. The tickets of the items removed since this read `since`,
  // oldest first, are put in `gone`; false when they are no longer all kept.
  uint64_t removals() const { return removalsDropped_ + removed_.size(); }
  bool RemovedSince(uint64_t since, std::vector<uint64_t>& gone) const {
    gone.clear();
    if (since < removalsDropped_) return false;
    gone.assign(removed_.begin() + static_cast<std::ptrdiff_t>(since - removalsDropped_),
                removed_.end());
    return true;
  }

 private:
  void CloseGaps() {
    ::CloseGaps(items_, tickets_);
    gaps_ = 0;
  }

  std::vector<T*> items_;
  std::vector<uint64_t> tickets_;  // of items_, one each, rising
  uint64_t nextTicket_ = 0;
  size_t gaps_ = 0;  // removed items not yet closed up
  uint64_t changes_ = 0;
  // The tickets of the latest removals, for a reader catching up on what left.
  static constexpr size_t kRemovalsKept = 2048;
  std::vector<uint64_t> removed_;
  uint64_t removalsDropped_ = 0;  // removals no longer in removed_
};

// What the render, interface and hit-test modules of one engine know: the
// cameras, colliders, renderers and canvases that exist, and the sorting layers.
class RenderRegistry {
 public:
  RenderRegistry();
  ~RenderRegistry();
  RenderRegistry(const RenderRegistry&) = delete;
  RenderRegistry& operator=(const RenderRegistry&) = delete;

  // The registry of the running engine, or nullptr when none runs.
  static RenderRegistry* Current();

  ComponentList<Camera> cameras;
  ComponentList<Collider2D> colliders;
  ComponentList<Renderer> renderers;
  ComponentList<ParticleSystem> particleSystems;
  ComponentList<Canvas> canvases;

  std::vector<std::string> sortingLayers{"Default"};  // first drawn first
  std::vector<std::string> unknownLayersLogged;
  // World rectangles the layers of the same index are clipped to; none when empty.
  std::vector<std::optional<Rect>> layerClips;
  uint32_t particleSystemsSeeded = 0;
};

// Keeps a component in one list of the running engine's registry for as long
// as the component exists (it registers on construction, so inactive objects
// are known too, and leaves on destruction).
template <class T>
class Registration {
 public:
  Registration(T* item, ComponentList<T> RenderRegistry::*list)
      : registry_(RenderRegistry::Current()), list_(list), item_(item) {
    if (registry_) ticket_ = (registry_->*list_).Add(item_);
  }
  ~Registration() {
    // Never touches the registry of an engine that is already gone.
    if (registry_ && registry_ == RenderRegistry::Current())
      (registry_->*list_).Remove(item_, ticket_);
  }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

 private:
  RenderRegistry* registry_;
  ComponentList<T> RenderRegistry::*list_;
  T* item_;
  uint64_t ticket_ = 0;
};
