/*
 * Wraps cyclic values, moves values toward targets and rounds them. The angle functions reduce a
 * difference with repeat() and then choose the shorter way round, while the float-to-int functions
 * share one saturating cast. Only smoothDamp() carries state between calls, in the caller's
 * velocity.
 */
#include "platform/math/Mathf.h"

#include <climits>
#include <cmath>

namespace plat::mathf {

namespace {

// Nearest integer value with ties to even, computed explicitly so the result never depends on
// the process-wide floating-point rounding mode.
double roundHalfEven(double v) {
  double f = std::floor(v);
  double diff = v - f;
  if (diff > 0.5) return f + 1.0;
  if (diff < 0.5) return f;
  // Exact tie: 2.5 stays at 2, 3.5 goes up to 4, and -2.5 has the odd floor -3, so it gives -2.
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// Saturating double-to-int conversion (NaN gives 0) so no out-of-range cast ever happens.
int toIntSaturated(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

// Floor makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330. The clamp
// catches rounding just outside the range.
float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }

float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes -20.
float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float lerpAngle(float a, float b, float t) {
  float d = repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return a + d * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
  float d = deltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  // Aims at current + d rather than target, so the step crosses 0/360 the short way: 350 toward 10
  // by 5 gives 355.
  return moveTowards(current, current + d, maxDelta);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Critically damped spring with a cubic approximation of exp(-omega * dt).
  smoothTime = max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; the target is moved to match, and originalTarget keeps
  // the real one for the overshoot test.
  change = clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  if ((originalTarget - current > 0.0f) == (out > originalTarget)) {  // overshot: stop at the target
    out = originalTarget;
    velocity = 0.0f;
  }
  return out;
}

float round(float v) {
  if (!std::isfinite(v)) return v;
  return static_cast<float>(roundHalfEven(static_cast<double>(v)));
}

int roundToInt(float v) { return toIntSaturated(std::isfinite(v) ? roundHalfEven(v) : static_cast<double>(v)); }

int floorToInt(float v) { return toIntSaturated(std::floor(static_cast<double>(v))); }

int ceilToInt(float v) { return toIntSaturated(std::ceil(static_cast<double>(v))); }

int nextPowerOfTwo(int v) {
  if (v <= 0) return 0;
  if (v > (1 << 30)) return 1 << 30;  // 2^31 does not fit in an int
  // Subtracting 1 first keeps exact powers unchanged. The shifts then fill every lower bit: 5
  // becomes 4 (100), then 7 (111), then 8.
  unsigned u = static_cast<unsigned>(v) - 1u;
  u |= u >> 1;
  u |= u >> 2;
  u |= u >> 4;
  u |= u >> 8;
  u |= u >> 16;
  return static_cast<int>(u + 1u);
}

int closestPowerOfTwo(int v) {
  if (v <= 0) return 0;
  if (v > (1 << 30)) return 1 << 30;
  int next = nextPowerOfTwo(v);
  int prev = next == v ? v : next >> 1;
  // 5 lies 1 above 4 and 3 below 8, so it gives 4; 6 is a tie and gives 8.
  return (v - prev < next - v) ? prev : next;
}

bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace plat::mathf
