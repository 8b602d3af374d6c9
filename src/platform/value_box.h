#pragma once

#include <memory>

// A value of T kept on the heap only when it is set, copied and compared as
// the value itself: an empty box reads (and compares) as a default T. For
// data few holders carry, so the many others stay small and allocate nothing.
template <class T>
class ValueBox {
 public:
  ValueBox() = default;
  ValueBox(const ValueBox& other)
      : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
  ValueBox& operator=(const ValueBox& other) {
    if (this == &other) return *this;
    if (!other.value_)
      value_.reset();
    else if (value_)
      *value_ = *other.value_;
    else
      value_ = std::make_unique<T>(*other.value_);
    return *this;
  }
  ValueBox(ValueBox&&) noexcept = default;
  ValueBox& operator=(ValueBox&&) noexcept = default;

  const T& get() const { return value_ ? *value_ : Default(); }
  // The value to change, made (as a default T) when the box is empty.
  T& edit() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }

  bool operator==(const ValueBox& other) const {
    return value_ == other.value_ || get() == other.get();
  }

 private:
  static const T& Default() {
    static const T* value = new T();  // never destroyed, like the statics reading it
    return *value;
  }
  std::unique_ptr<T> value_;
};
