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
  }
  // Every registered component, oldest first (some may be dead until the frame ends).
  const std::vector<T*>& items() {
    if (gaps_) CloseGaps();
    return items_;
  }

  // Additions and removals so far: while it stays, the list holds the same items.
  uint64_t changes() const { return changes_; }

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
