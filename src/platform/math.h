/*
 * Plain value types and helpers for geometry and colour, plus a bit-level check for changed
 * floats. The vector and colour Lerps extrapolate when t leaves 0 to 1, while Mathf::Lerp clamps
 * it. Vectors too short to normalise and maps too flat to invert return a fixed value instead of
 * dividing by almost nothing.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Small value types for positions, sizes and colours.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
  // Exact, by float rules: 0 equals -0 and a NaN differs from itself, the reverse of FloatBits.
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  Vector2 normalized() const {
    float m = magnitude();
    // A vector this short has no dependable direction, so the result is zero; callers cannot count
    // on length 1.
    return m > 1e-6f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vector2 can be passed where a Vector3 is expected, at z 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-6f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Moves `from` towards `to` by at most `maxStep`.
  static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    Vector3 d = to - from;
    float m = d.magnitude();
    // Returning `to` itself ends the walk exactly on the target. The second test keeps a zero
    // length out of the division below when maxStep is negative.
    if (m <= maxStep || m < 1e-9f) return to;
    return from + d / m * maxStep;
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A 2-D affine map: world = M * local, the view axis being z.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;  // linear part, column-major: x' = a*x + c*y + tx
  float tx = 0, ty = 0;
  constexpr bool operator==(const Affine2&) const = default;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The right-hand map applies first, so worldToScreen * localToWorld takes a local point to the
  // screen. The shift of `o` passes through this linear part: scale 2 with shift 5, times a shift
  // of 3, gives 2 * 3 + 5 = 11.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the identity comes back, so a caller cannot
    // tell failure from a real identity.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift is undone after the inverse linear part: scale 2 with shift 6 gives 0.5 and -3,
    // taking 10 back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  static Affine2 TRS(Vector2 t, float degrees, Vector2 s) {
    float cs = 1, sn = 0;  // most objects are not turned: skip the trigonometry
    if (degrees != 0) {
      float r = degrees * 3.14159265358979f / 180.f;
      cs = std::cos(r);
      sn = std::sin(r);
    }
    // Scales first, then turns, then moves: with scale (2, 1) and 90 degrees, local (1, 0) lands
    // at t + (0, 2), up to rounding.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline float Clamp01(float v) {
  // A NaN fails both comparisons and passes through unchanged.
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline float Lerp(float a, float b, float t) {
  // From 10 to 20 at t = 1.5 this gives 20, where LerpUnclamped gives 25.
  return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float MoveTowards(float from, float to, float maxStep) {
  // Snaps to the target within one step, so it cannot overshoot: 0.9 towards 1 by 0.25 gives 1.
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}
}  // namespace Mathf

// Floats kept to tell whether the values they were taken from changed. Compared
// as bits, as what is computed from them sees them: 0 and -0 differ, a NaN
// equals itself. No call to memcmp for a handful of values.
template <size_t N>
struct FloatBits {
  std::array<uint32_t, N> bits{};

  template <class... Floats>
  static FloatBits Of(Floats... values) {
    static_assert(sizeof...(Floats) == N);
    return {{BitsOf(static_cast<float>(values))...}};
  }
  // The browser build's library has no std::bit_cast yet.
  static uint32_t BitsOf(float value) {
    uint32_t bits;
    // Copies the bytes because reading a float through a uint32_t pointer is undefined behaviour.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  }
  bool operator==(const FloatBits& o) const {
    uint32_t differ = 0;
    // XOR leaves a one wherever two bits differ and OR gathers them, so one changed bit in one
    // value makes `differ` nonzero.
    for (size_t i = 0; i < N; ++i) differ |= bits[i] ^ o.bits[i];
    return differ == 0;
  }
};
