#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

#include "platform/object_memory.h"

// Base of everything a Ref can point at: carries the shared liveness flag that
// every Ref reads, so a link to a destroyed object reads as empty.
class Object {
 public:
  Object() : alive_(std::allocate_shared<bool>(ObjectAllocator<bool>{}, true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  // Objects come and go by the hundred in a frame: their memory is kept for the next ones.
  static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    ObjectMemory::Release(block, size);
  }

  // False once the object has been destroyed (at the end of the frame of the request).
  bool IsAlive() const { return aliveHere_; }
  const std::shared_ptr<bool>& LifeToken() const { return alive_; }

 protected:
  void MarkDead() {
    *alive_ = false;
    aliveHere_ = false;
  }

 private:
  std::shared_ptr<bool> alive_;
  // The same answer kept in the object itself, so asking the object (the draw
  // walk asks every renderer) does not read the shared flag elsewhere in memory.
  bool aliveHere_ = true;
};

// A link to an object that may be destroyed while the link is held: it reads
// as empty afterwards instead of dangling.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), alive_(object ? object->LifeToken() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}

  // The object, or nullptr once it has been destroyed.
  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const {
    T* object = get();
    assert(object && "Ref used after its object was destroyed; check it first");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};
