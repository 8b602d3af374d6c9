#pragma once

// A component class made from `Base` that counts its destructions: a class of
// the game's own may do more there than give memory back, so it must not be
// kept past its frame like the classes that merely free memory.
template <class Base>
class CountsDestruction : public Base {
 public:
  explicit CountsDestruction(int* destroyed) : destroyed_(destroyed) {}
  ~CountsDestruction() override { ++*destroyed_; }

 private:
  int* destroyed_;
};
