/*
 * Resolves sprite texture names to GL textures and remembers each answer, including 0 for a name
 * that could not be loaded. A lookup goes from the map to the generated shapes and then to image
 * files, and whichever pixels are found pass through one upload routine. The cache owns the
 * textures it stores, while those made by calling the upload directly belong to the caller.
 * Release needs the GL context current and makes later lookups load again.
 */
#include "platform/desktop/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/desktop/GlApi.h"

namespace plat {

TextureCache::~TextureCache() { release(); }

void TextureCache::release() {
  if (white_) glDeleteTextures(1, &white_);
  white_ = 0;
  for (auto& [n, t] : named_)
    if (t) glDeleteTextures(1, &t);
  named_.clear();
}

unsigned TextureCache::upload(int width, int height, const uint8_t* rgba) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // The default alignment of 4 suits RGBA rows anyway; 1 states that rows are packed without
  // padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows arrive top first; texture v = 0 is then the top, so quads map v 0..1 from top to bottom.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Only one mipmap level is uploaded, so the minifying filter must be one without mipmaps; GL's
  // default would leave the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

std::vector<uint8_t> TextureCache::shapePixels(const std::string& name, int n) {
  enum { Circle, Ring, Rounded } kind;
  if (name == "shape:circle") kind = Circle;
  else if (name == "shape:ring") kind = Ring;
  else if (name == "shape:rounded") kind = Rounded;
  else return {};
  // Every byte starts at 255 and the loop writes only alpha, so edges blend without dark fringes.
  std::vector<uint8_t> px(static_cast<size_t>(n) * static_cast<size_t>(n) * 4, 255);
  const float half = static_cast<float>(n) * 0.5f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Distances are taken from pixel centres, which keeps the shape symmetric: for n = 128, x
      // runs from -63.5 to 63.5.
      float dx = static_cast<float>(x) + 0.5f - half, dy = static_cast<float>(y) + 0.5f - half;
      float inside = 0;  // signed distance to the edge in pixels, positive inside
      if (kind == Rounded) {
        float r = half * 0.35f;
        // Distance to a rounded box: qx and qy measure past the inner box that the corner arcs are
        // centred on. With n = 128, r is 22.4 and the inner half size 41.6; corner pixel (0, 0)
        // has qx = qy = 21.9, so out is about 31 and inside about -8.6, fully transparent.
        float qx = std::fabs(dx) - (half - r), qy = std::fabs(dy) - (half - r);
        float ox = qx > 0 ? qx : 0, oy = qy > 0 ? qy : 0;
        float out = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f);
        inside = r - out;
      } else {
        float d = std::sqrt(dx * dx + dy * dy);
        inside = half - d;
        // The nearer of the outer and inner edges counts. For n = 128 the band lies between radii
        // 44.8 and 64.
        if (kind == Ring) inside = std::min(inside, d - half * 0.7f);
      }
      // A pixel centred right on the edge gets alpha 0.5, and half a pixel either way reaches 0 or
      // 1.
      float a = std::clamp(inside + 0.5f, 0.0f, 1.0f);  // one pixel of smooth edge
      px[(static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x)) * 4 + 3] =
          static_cast<uint8_t>(a * 255.0f + 0.5f);
    }
  return px;
}

bool TextureCache::loadPixels(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R G B A in memory
  SDL_FreeSurface(s);
  if (!conv) return false;
  width = conv->w;
  height = conv->h;
  const size_t row = static_cast<size_t>(conv->w) * 4;
  rgba.assign(row * static_cast<size_t>(conv->h), 0);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y)
    SDL_memcpy(rgba.data() + static_cast<size_t>(y) * row,
               static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * static_cast<size_t>(conv->pitch),
               row);
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return true;
}

unsigned TextureCache::white() {
  if (!white_) {
    const uint8_t px[4] = {255, 255, 255, 255};
    white_ = upload(1, 1, px);
  }
  return white_;
}

unsigned TextureCache::byName(const std::string& name) {
  if (name.empty()) return 0;
  if (auto it = named_.find(name); it != named_.end()) return it->second;
  if (std::vector<uint8_t> shape = shapePixels(name, 128); !shape.empty()) {
    unsigned tex = upload(128, 128, shape.data());
    named_[name] = tex;
    return tex;
  }
  unsigned tex = 0;
  // The first readable candidate wins, so a path usable as given comes before the folder.
  for (const std::string& path :
       {name, folder_ + "/" + name, folder_ + "/" + name + ".png", folder_ + "/" + name + ".bmp"}) {
    int w = 0, h = 0;
    std::vector<uint8_t> rows;
    if (!loadPixels(path, w, h, rows)) continue;
    tex = upload(w, h, rows.data());
    break;
  }
  // The insert succeeds just once per name, and release does not clear this set, so the warning is
  // not repeated after a reload.
  if (!tex && missing_.insert(name).second)
    Log::warning("texture '", name, "' not found in '", folder_, "'; drawn with its tint");
  // Storing 0 spares the disk on later requests, but a file added or a folder changed afterwards
  // is not noticed for this name until release.
  named_[name] = tex;
  return tex;
}

}  // namespace plat
