#include "platform/game_object.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/ui_graphic.h"
#include "platform/ui_selectable.h"

namespace {
unsigned char UIKindOf(Component* c) {
  unsigned char kind = 0;
  if (dynamic_cast<RectTransform*>(c)) kind |= kUIRect;
  if (dynamic_cast<Canvas*>(c)) kind |= kUICanvas;
  if (dynamic_cast<UIGraphic*>(c)) kind |= kUIGraphic;
  if (dynamic_cast<UISelectable*>(c)) kind |= kUISelectable;
  return kind;
}
}  // namespace

GameObject::GameObject(Scene* scene, std::string name_)
    : transform_(this), scene_(scene), name(std::move(name_)) {}

size_t GameObject::NextClassNumber() {
  static size_t count = 0;
  return count++;
}

void GameObject::Attach(std::unique_ptr<Component> component, size_t classNumber) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->SetActiveAndEnabled(c->enabled_ && activeInHierarchy_);
  // Room for a chip's or an effect's few components at once, not grown one by one.
  if (components_.capacity() == 0) components_.reserve(4);
  components_.push_back(std::move(component));
  ++structureVersion_;
  scene_->Register(c, classNumber);
  // Decided once per class: making a chip's objects asks no type questions.
  if (c->kinds_->uiKind < 0) c->kinds_->uiKind = UIKindOf(c);
  c->uiKind_ = static_cast<unsigned char>(c->kinds_->uiKind);
  if (!activeInHierarchy_) return;
  c->awoken_ = true;
  c->Awake();
  if (c->enabled_ && activeInHierarchy_ && !c->destroyRequested_) c->CallOnEnable();
}

void GameObject::RemoveChild(GameObject* child) {
  // A board holds hundreds of cells and chips; the newest children, the ones
  // that come and go, are last, so the search starts from the end.
  if (auto it = std::find(children_.rbegin(), children_.rend(), child); it != children_.rend())
    children_.erase(std::next(it).base());
}

bool GameObject::SendMessage(std::string_view message) const {
  bool answered = false;
  // A handler may add components; walk the ones present when the message was sent.
  size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i)
    if (components_[i]->OnMessage(message)) answered = true;
  return answered;
}

void GameObject::RefreshHierarchy(bool parentActive, std::vector<GameObject*>& enabled,
                                  std::vector<GameObject*>& disabled) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    for (const auto& c : components_) c->SetActiveAndEnabled(now && c->enabled_);
    (now ? enabled : disabled).push_back(this);
  }
  for (GameObject* child : children_) child->RefreshHierarchy(now, enabled, disabled);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (parent_) ++parent_->structureVersion_;
  Scene::LentList enabled(*scene_), disabled(*scene_);
  RefreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true, enabled.items, disabled.items);
  scene_->ApplyActivation(enabled.items, disabled.items);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  Vector3 worldPosition = transform_.position();
  float worldRotation = transform_.rotation();
  Vector2 worldScale = transform_.lossyScale();
  if (parent_) {
    parent_->RemoveChild(this);
    ++parent_->structureVersion_;
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    ++parent_->structureVersion_;
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    Vector2 parentScale = parent_ ? parent_->transform_.lossyScale() : Vector2{1, 1};
    transform_.localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                             parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                             transform_.localScale.z};
  }
  // A chip handed from one cell to the next stays on, and so does all below it.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if ((parentActive && activeSelf_) == activeInHierarchy_) return;
  Scene::LentList enabled(*scene_), disabled(*scene_);
  RefreshHierarchy(parentActive, enabled.items, disabled.items);
  scene_->ApplyActivation(enabled.items, disabled.items);
}

GameObject* GameObject::Find(std::string_view name) {
  return Engine::Current().scene().Find(name);
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Current().scene().CreateGameObject(std::move(name), parent);
}
