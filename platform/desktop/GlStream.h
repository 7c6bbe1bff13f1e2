#pragma once
// GlStream: a batch of coloured, textured triangles built on the CPU each
// frame (sprites, lines, trails, particles, the interface) and drawn with one
// call per texture change through the flat shader. Needs a current context.
#include <string>
#include <vector>

#include "platform/desktop/GlProgram.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

class GlStream {
 public:
  /// One corner of a triangle.
  struct Vertex {
    float x, y, z;     ///< position in the batch's space
    float r, g, b, a;  ///< colour (multiplies the texture)
    float u, v;        ///< texture coordinates (v = 0 is the texture's top row)
  };

  GlStream() = default;
  ~GlStream();
  GlStream(const GlStream&) = delete;
  GlStream& operator=(const GlStream&) = delete;

  bool init(std::string& error);                      ///< builds the shader and buffers
  void begin(const Mat4& viewProjection);             ///< starts a batch in this space
  void setTexture(unsigned texture);                  ///< flushes when it changes (0 = plain white)
  void setWhiteTexture(unsigned texture) { white_ = texture; }  ///< texture used for 0
  /// One triangle.
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// A quad of corners a b c d in order around it, one colour, uvs from uv0 (at a) to uv1 (at c).
  void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& col, Vec2 uv0 = {0, 0},
            Vec2 uv1 = {1, 1});
  void flush();                                       ///< draws what is batched
  int drawCalls() const { return drawCalls_; }        ///< draws since the last resetStats
  void resetStats() { drawCalls_ = 0; }
  void release();                                     ///< deletes the shader and buffers

  /// A vertex from a point, a colour and texture coordinates.
  static Vertex vertex(const Vec3& p, const Color& c, Vec2 uv = {0, 0}) {
    return {p.x, p.y, p.z, c.r, c.g, c.b, c.a, uv.x, uv.y};
  }

 private:
  GlProgram program_;
  unsigned vao_ = 0, vbo_ = 0;
  unsigned texture_ = 0, white_ = 0;
  Mat4 viewProj_;
  std::vector<Vertex> verts_;
  int drawCalls_ = 0;
};

}  // namespace plat
