#pragma once
// WorldDrawer: draws what one camera sees into its viewport: opaque meshes
// lit by a directional light (plus the ambient colour), then transparent
// materials, sprites, lines, trails and particles in render-queue order, far
// to near. Needs a current context.
#include <string>
#include <vector>

#include "platform/desktop/GlProgram.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec3.h"

namespace plat {

class Camera;
class GlMeshCache;
class GlStream;
class Renderer;
class ParticleSystem;
class TextureCache;

class WorldDrawer {
 public:
  /// What every camera of a frame shares: the drawable objects and the light.
  struct Scene {
    std::vector<Renderer*> renderers;         ///< enabled renderers on active objects
    std::vector<ParticleSystem*> particles;   ///< alive particle systems on active objects
    Vec3 toLight{0, 1, 0};                    ///< unit direction toward the directional light
    Color lightColor = Color::white();        ///< light colour times intensity (black for none)
    Color ambient;                            ///< ambient light
  };

  WorldDrawer(GlMeshCache& meshes, GlStream& stream, TextureCache& textures)
      : meshes_(meshes), stream_(stream), textures_(textures) {}

  bool init(std::string& error);               ///< builds the lit shader
  /// Collects the frame's renderers, particle systems and light from the current runtime.
  static Scene collect();
  /// Clears the camera's viewport as its flags say and draws the scene through it.
  void draw(Camera& cam, const Scene& scene, int targetWidth, int targetHeight);
  int drawCalls() const { return drawCalls_; } ///< mesh draws since resetStats
  void resetStats() { drawCalls_ = 0; }
  void release() { lit_.release(); }          ///< deletes the shader

 private:
  struct Item {
    Renderer* renderer = nullptr;
    ParticleSystem* particles = nullptr;
    int queue = 0;
    int sortingOrder = 0;
    float distance = 0;
  };
  void drawMesh(Renderer& r, const Scene& scene, bool transparent);
  void drawSprite(Renderer& r);
  void drawLine(Renderer& r);
  void drawTrail(Renderer& r);
  void drawParticles(ParticleSystem& ps);
  void ribbon(const std::vector<Vec3>& pts, const std::vector<float>& widths, const std::vector<Color>& colors);

  GlMeshCache& meshes_;
  GlStream& stream_;
  TextureCache& textures_;
  GlProgram lit_;
  Mat4 viewProj_;
  Vec3 camPos_, camRight_, camUp_, camForward_;
  bool ortho_ = false;
  int drawCalls_ = 0;
};

}  // namespace plat
