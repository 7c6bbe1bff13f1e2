/*
 * Gathers triangles in one vector and sends them to the GPU when the state they share is about to
 * change. begin and setTexture flush first, so batched vertices are drawn with the matrix and
 * texture they were added under; the caller ends with flush to draw the rest. The shader
 * multiplies vertex colour by texture, so plain colours need only a white texture, not a second
 * shader.
 */
#include "platform/desktop/GlStream.h"

#include <cstddef>

#include "platform/desktop/GlApi.h"

namespace plat {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
const char* kFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTex, vUv);
}
)";
}  // namespace

GlStream::~GlStream() { release(); }

void GlStream::release() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  vao_ = vbo_ = 0;
  program_.release();
}

bool GlStream::init(std::string& error) {
  if (!program_.build(kVertex, kFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  // Locations 0, 1 and 2 match the layout numbers in the vertex shader; the offsets follow
  // Vertex's fields.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  return true;
}

void GlStream::begin(const Mat4& viewProjection) {
  flush();
  viewProj_ = viewProjection;
}

void GlStream::setTexture(unsigned texture) {
  if (texture != texture_) flush();
  texture_ = texture;
}

void GlStream::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  verts_.push_back(a);
  verts_.push_back(b);
  verts_.push_back(c);
}

void GlStream::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& col, Vec2 uv0,
                    Vec2 uv1) {
  // b takes uv0's x with uv1's y, and d the reverse; the diagonal from a to c then splits the quad
  // into abc and acd.
  Vertex va = vertex(a, col, uv0), vb = vertex(b, col, {uv0.x, uv1.y});
  Vertex vc = vertex(c, col, uv1), vd = vertex(d, col, {uv1.x, uv0.y});
  triangle(va, vb, vc);
  triangle(va, vc, vd);
}

void GlStream::flush() {
  if (verts_.empty()) return;
  program_.use();
  glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, viewProj_.m);
  glUniform1i(program_.uniform("uTex"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : white_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Replacing the whole store lets the driver hand out new memory instead of waiting for a draw
  // that still reads the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(Vertex)), verts_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts_.size()));
  ++drawCalls_;
  // Clearing keeps the vector's capacity, so later batches reuse its memory.
  verts_.clear();
}

}  // namespace plat
