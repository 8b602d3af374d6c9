#include "platform/draw_list_builder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/screen.h"
#include "platform/sorting_layers.h"
#include "platform/ui_graphic.h"
#include "platform/ui_layout.h"

namespace {
template <class T>
bool Shown(const T* component) {
  return component->IsAlive() && component->isActiveAndEnabled();
}
}  // namespace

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

void DrawListBuilder::SortByLayerAndOrder() {
  // Entries arrive by age, which stays the tie-break. A board at rest is often
  // in order already; else the few layers are dealt out in one pass (keeping
  // the age order) and only a layer whose renderers differ in order is sorted.
  auto byLayerAndOrder = [](const Entry& a, const Entry& b) {
    return std::tie(a.layer, a.order) < std::tie(b.layer, b.order);
  };
  if (std::is_sorted(entries_.begin(), entries_.end(), byLayerAndOrder)) return;
  layerStarts_.assign(SortingLayers::names().size() + 1, 0);
  for (const Entry& e : entries_) ++layerStarts_[e.layer + 1];
  for (size_t layer = 1; layer < layerStarts_.size(); ++layer)
    layerStarts_[layer] += layerStarts_[layer - 1];
  sorted_.resize(entries_.size());
  layerFill_.assign(layerStarts_.begin(), layerStarts_.end() - 1);
  for (const Entry& e : entries_) sorted_[layerFill_[e.layer]++] = e;
  entries_.swap(sorted_);
  auto byOrder = [](const Entry& a, const Entry& b) { return a.order < b.order; };
  for (size_t layer = 0; layer + 1 < layerStarts_.size(); ++layer) {
    const auto first = entries_.begin() + static_cast<long>(layerStarts_[layer]);
    const auto last = entries_.begin() + static_cast<long>(layerStarts_[layer + 1]);
    if (!std::is_sorted(first, last, byOrder)) std::stable_sort(first, last, byOrder);
  }
}

void DrawListBuilder::Build(std::vector<DrawItem>& out, RenderRegistry& registry,
                            UILayout& layout) {
  out.reserve(lastSize_);

  cameras_.clear();
  for (Camera* camera : registry.cameras.items())
    if (Shown(camera)) cameras_.push_back(camera);
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  entries_.clear();
  if (!cameras_.empty()) {
    const auto& renderers = registry.renderers.items();
    for (size_t i = 0; i < renderers.size(); ++i) {
      Renderer* r = renderers[i];
      if (Shown(r)) entries_.push_back({r->sortingLayerIndex(), r->sortingOrder, i, r});
    }
    SortByLayerAndOrder();
  }

  Transform::BeginCachePass();
  for (size_t c = 0; c < cameras_.size(); ++c) {
    const Camera* camera = cameras_[c];
    RenderView view{static_cast<int>(c), camera->WorldToScreenMatrix(), camera->pixelsPerUnit(),
                    static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (camera->clearScreen) {
      DrawItem clear;
      clear.kind = DrawItem::Kind::Clear;
      clear.camera = view.camera;
      clear.color = camera->backgroundColor;
      out.push_back(std::move(clear));
    }
    ShowLayersOf(*camera);
    ProjectClipsThrough(view);
    for (const Entry& e : entries_) {
      if (!layerShown_[e.layer]) continue;
      size_t first = out.size();
      e.renderer->AppendDrawItems(view, out);
      const std::optional<Rect>& clip = clips_[e.layer];
      for (size_t i = first; i < out.size(); ++i) {
        out[i].camera = view.camera;
        out[i].sortingLayer = e.layer;
        out[i].sortingOrder = e.order;
        if (clip) {
          out[i].clipped = true;
          out[i].clip = *clip;
        }
      }
    }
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
