#pragma once

#include <cmath>
#include <vector>

#include "platform/math.h"

// Colours along 0..1 (a particle's life), blended linearly between keys.
struct Gradient {
  struct Key {
    float time = 0;  // 0..1, keys in increasing time
    Color color;
  };
  std::vector<Key> keys;

  // The colour at `t`; before the first key its colour, after the last key
  // its colour, white when there are no keys.
  Color Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      if (t > b.time) continue;
      float span = b.time - a.time;
      return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.f);
    }
    return keys.back().color;
  }
};

// A gradient's keys made ready for many evaluations while they stay (a
// system's particles in one frame): each stretch between two keys keeps its
// colour step, and a span that is a power of two (0..1 itself) is divided by
// a multiplication, which gives the same float. Evaluate gives exactly what
// Gradient::Evaluate gives for the keys it was made from. A few stretches
// are kept in the table itself, so it is made on the stack and held in
// registers while a loop writes elsewhere; longer gradients are asked
// directly (the gradient must then outlive the table).
class GradientTable {
 public:
  explicit GradientTable(const Gradient& gradient) {
    const std::vector<Gradient::Key>& keys = gradient.keys;
    empty_ = keys.empty();
    if (empty_) return;
    if (keys.size() - 1 > kKept) {
      long_ = &gradient;
      return;
    }
    firstTime_ = keys.front().time;
    first_ = keys.front().color;
    last_ = keys.back().color;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Gradient::Key& a = keys[i - 1];
      const Gradient::Key& b = keys[i];
      Stretch& s = stretches_[count_++];
      s.start = a.time;
      s.end = b.time;
      s.span = b.time - a.time;
      s.from = a.color;
      s.step = {b.color.r - a.color.r, b.color.g - a.color.g, b.color.b - a.color.b,
                b.color.a - a.color.a};
      s.spans = s.span > 0;
      int exponent = 0;
      s.inverse = 1.f / s.span;
      s.exactInverse = s.spans && std::frexp(s.span, &exponent) == 0.5f && std::isfinite(s.inverse);
    }
  }

  // Calls `body` with something that evaluates like Evaluate, made for these
  // keys: for a single stretch (the usual fade) its values are held by the
  // evaluator itself, so a loop over a system's particles keeps them in
  // registers and takes no search.
  template <class Body>
  void WithEvaluator(Body&& body) const {
    if (!empty_ && !long_ && count_ == 1) {
      const Stretch& s = stretches_[0];
      if (!s.spans)
        body(OneStretch<FlatStretch>{firstTime_, s.end, first_, last_, s.from, s.step, {}});
      else if (s.exactInverse)
        body(OneStretch<ScaledStretch>{
            firstTime_, s.end, first_, last_, s.from, s.step, {s.start, s.inverse}});
      else
        body(OneStretch<DividedStretch>{
            firstTime_, s.end, first_, last_, s.from, s.step, {s.start, s.span}});
      return;
    }
    body([this](float t) { return Evaluate(t); });
  }

  Color Evaluate(float t) const {
    if (empty_) return Color::White();
    if (long_) return long_->Evaluate(t);
    if (t <= firstTime_) return first_;
    for (size_t i = 0; i < count_; ++i) {
      const Stretch& s = stretches_[i];
      if (t > s.end) continue;
      const float f = !s.spans         ? 1.f
                      : s.exactInverse ? (t - s.start) * s.inverse
                                       : (t - s.start) / s.span;
      return {s.from.r + s.step.r * f, s.from.g + s.step.g * f, s.from.b + s.step.b * f,
              s.from.a + s.step.a * f};
    }
    return last_;
  }

 private:
  static constexpr size_t kKept = 4;
  struct Stretch {
    float start = 0, end = 0, span = 0, inverse = 0;
    Color from, step;
    bool spans = false;         // a span above 0 (else the later key's colour)
    bool exactInverse = false;  // `inverse` is exact: multiplying by it divides
  };
  // How far along a stretch `t` lies, for each kind of stretch Evaluate tells apart.
  struct FlatStretch {
    float operator()(float) const { return 1.f; }
  };
  struct ScaledStretch {
    float start, inverse;
    float operator()(float t) const { return (t - start) * inverse; }
  };
  struct DividedStretch {
    float start, span;
    float operator()(float t) const { return (t - start) / span; }
  };
  template <class Fraction>
  struct OneStretch {
    float firstTime, end;
    Color first, last, from, step;
    Fraction fraction;
    Color operator()(float t) const {
      if (t <= firstTime) return first;
      if (t > end) return last;
      const float f = fraction(t);
      return {from.r + step.r * f, from.g + step.g * f, from.b + step.b * f, from.a + step.a * f};
    }
  };

  Stretch stretches_[kKept];
  size_t count_ = 0;
  const Gradient* long_ = nullptr;
  Color first_, last_;
  float firstTime_ = 0;
  bool empty_ = true;
};
