#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"

class Camera;
class Canvas;
class Collider2D;
class ParticleSystem;
class Renderer;

// Components of one kind in creation order. A removal leaves a gap that the
// next read closes, so destroying a whole board stays cheap.
template <class T>
class ComponentList {
 public:
  void Add(T* item) { items_.push_back(item); }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    *it = nullptr;
    gaps_ = true;
  }
  // Every registered component, oldest first (some may be dead until the frame ends).
  const std::vector<T*>& items() {
    if (gaps_) std::erase(items_, static_cast<T*>(nullptr));
    gaps_ = false;
    return items_;
  }

 private:
  std::vector<T*> items_;
  bool gaps_ = false;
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
    if (registry_) (registry_->*list_).Add(item_);
  }
  ~Registration() {
    // Never touches the registry of an engine that is already gone.
    if (registry_ && registry_ == RenderRegistry::Current()) (registry_->*list_).Remove(item_);
  }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

 private:
  RenderRegistry* registry_;
  ComponentList<T> RenderRegistry::*list_;
  T* item_;
};
