#pragma once

#include <cstddef>
#include <vector>

// A value of T kept on the heap only when it is set, copied and compared as
// the value itself: an empty box reads (and compares) as a default T. For
// data few holders carry, so the many others stay small and allocate nothing.
//
// The values a frame lets go of are kept for the next (up to kKeptSpares) with what they own: a box
// made again each frame for the same data allocates nothing once its strings and lists have grown
// to size.
//
// The boxes holding a value are counted: while none does, destroying a box reads nothing of it, so
// a frame's list of a thousand pictures and particles is let go of without a look at each.
template <class T>
class ValueBox {
 public:
  ValueBox() = default;
  ValueBox(const ValueBox& other) {
    if (other.value_) *(value_ = Take()) = *other.value_;
  }
  ValueBox& operator=(const ValueBox& other) {
    if (this == &other) return *this;
    if (!other.value_) {
      Release();
    } else {
      if (!value_) value_ = Take();
      *value_ = *other.value_;
    }
    return *this;
  }
  ValueBox(ValueBox&& other) noexcept : value_(other.value_) { other.value_ = nullptr; }
  ValueBox& operator=(ValueBox&& other) noexcept {
    if (this != &other) {
      Release();
      value_ = other.value_;
      other.value_ = nullptr;
    }
    return *this;
  }
  ~ValueBox() {
    if (held_ != 0) Release();
  }

  // Boxes of T holding a value now, wherever they are.
  static size_t held() { return held_; }

  const T& get() const { return value_ ? *value_ : Default(); }
  // The value to change: a default T when the box was empty.
  T& edit() {
    if (!value_) *(value_ = Take()) = Default();
    return *value_;
  }

  bool operator==(const ValueBox& other) const {
    return value_ == other.value_ || get() == other.get();
  }

 private:
  static constexpr size_t kKeptSpares = 1024;
  static const T& Default() {
    static const T* value = new T();  // never destroyed, like the statics reading it
    return *value;
  }
  // Kept values, stale until assigned; room for all of them is made at once,
  // so keeping one never allocates. Never destroyed: a box let go of at exit
  // still finds it. One thread, like the engine.
  static std::vector<T*>& Spares() {
    static std::vector<T*>* spares = [] {
      auto* kept = new std::vector<T*>();
      kept->reserve(kKeptSpares);
      return kept;
    }();
    return *spares;
  }
  static T* Take() {
    ++held_;
    std::vector<T*>& spares = Spares();
    if (spares.empty()) return new T();
    T* value = spares.back();
    spares.pop_back();
    return value;
  }
  void Release() noexcept {
    if (!value_) return;
    --held_;
    std::vector<T*>& spares = Spares();
    if (spares.size() < kKeptSpares)
      spares.push_back(value_);
    else
      delete value_;
    value_ = nullptr;
  }
  static inline size_t held_ = 0;
  T* value_ = nullptr;
};
