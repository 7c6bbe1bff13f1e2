/*
 * Holds the settings in one process-wide State, created on first use and reached through static
 * accessors that return colours by value. reset() assigns a fresh State, so its member
 * initialisers are where the defaults are defined.
 */
#include "platform/render/RenderSettings.h"

namespace plat {

namespace {
struct State {
  Color ambient{0.212f, 0.227f, 0.259f, 1};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
};
State& state() {
  static State s;
  return s;
}
}  // namespace

Color RenderSettings::ambientLight() { return state().ambient; }
void RenderSettings::setAmbientLight(const Color& c) { state().ambient = c; }
bool RenderSettings::fog() { return state().fog; }
void RenderSettings::setFog(bool on) { state().fog = on; }
Color RenderSettings::fogColor() { return state().fogColor; }
void RenderSettings::setFogColor(const Color& c) { state().fogColor = c; }
void RenderSettings::reset() { state() = State(); }

}  // namespace plat
