#include "platform/base/RandomSource.h"

#include <cmath>

namespace plat {

RandomSource::RandomSource() { seed(0); }

RandomSource::RandomSource(uint32_t s) { seed(s); }

void RandomSource::seed(uint32_t s) {
  // Linear-congruential spread of the seed; y is never 0 together with x, so
  // the state is never all zero.
  s_[0] = s;
  s_[1] = s_[0] * 1812433253u + 1u;
  s_[2] = s_[1] * 1812433253u + 1u;
  s_[3] = s_[2] * 1812433253u + 1u;
}

void RandomSource::setState(const State& s) {
  if ((s[0] | s[1] | s[2] | s[3]) == 0) {
    seed(0);
    return;
  }
  s_ = s;
}

uint32_t RandomSource::nextU32() {
  uint32_t t = s_[0] ^ (s_[0] << 11);
  s_[0] = s_[1];
  s_[1] = s_[2];
  s_[2] = s_[3];
  s_[3] = s_[3] ^ (s_[3] >> 19) ^ (t ^ (t >> 8));
  return s_[3];
}

int RandomSource::range(int minIncl, int maxExcl) {
  if (maxExcl <= minIncl) return minIncl;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExcl) - minIncl);
  // Rejection removes the modulo bias: accept draws at or above 2^32 mod span.
  const uint32_t threshold = static_cast<uint32_t>(-span) % span;
  uint32_t r = nextU32();
  while (r < threshold) r = nextU32();
  return static_cast<int>(static_cast<int64_t>(minIncl) + r % span);
}

float RandomSource::value() {
  // 24 bits over 2^24 - 1: both 0 and 1 are reachable and every value is exact.
  return static_cast<float>(nextU32() >> 8) / 16777215.0f;
}

float RandomSource::range(float min, float max) {
  const float t = value();
  if (t >= 1.0f) return max;
  const float r = min + (max - min) * t;
  // Rounding must not step past the far end.
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  return r < lo ? lo : (r > hi ? hi : r);
}

std::array<float, 3> RandomSource::insideUnitSphere() {
  for (;;) {
    const float x = range(-1.0f, 1.0f), y = range(-1.0f, 1.0f), z = range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

std::array<float, 3> RandomSource::onUnitSphere() {
  for (;;) {
    const auto p = insideUnitSphere();
    const float len2 = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
    if (len2 < 1e-6f) continue;  // too close to the centre for a stable direction
    const float inv = 1.0f / std::sqrt(len2);
    return {p[0] * inv, p[1] * inv, p[2] * inv};
  }
}

std::array<float, 2> RandomSource::insideUnitCircle() {
  for (;;) {
    const float x = range(-1.0f, 1.0f), y = range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

}  // namespace plat
