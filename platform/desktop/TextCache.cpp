/*
 * Rasterises text on first request and hands back the same texture while it stays in use. Each
 * request stamps its entry with the current frame number, and the end-of-frame pass advances that
 * number and deletes entries left unstamped too long. Fonts are opened per pixel size from one
 * path, and labels share them. The font must be opened before labels are requested, and releasing
 * needs the GL context current.
 */
#include "platform/desktop/TextCache.h"

#include <SDL_ttf.h>

#include <vector>

#include "platform/base/Log.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/TextureCache.h"

namespace plat {

TextCache::~TextCache() { release(); }

void TextCache::release() {
  for (auto& [k, e] : labels_)
    if (e.label.texture) glDeleteTextures(1, &e.label.texture);
  labels_.clear();
  // Fonts are closed before the library shuts down, as TTF_Quit must come last.
  for (auto& [s, f] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(f));
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
  ttfStarted_ = false;
  opened_ = false;
}

bool TextCache::open(const std::string& fontPath, std::string& error) {
  release();
  if (TTF_Init() != 0) {
    error = std::string("font library: ") + TTF_GetError();
    return false;
  }
  ttfStarted_ = true;
  path_ = fontPath;
  // Opening one size proves the file usable; the font is kept as the first entry of the size map.
  TTF_Font* f = TTF_OpenFont(fontPath.c_str(), 16);
  if (!f) {
    error = "font '" + fontPath + "': " + TTF_GetError();
    return false;
  }
  fonts_[16] = f;
  opened_ = true;
  return true;
}

void* TextCache::font(int pixelSize) {
  if (!opened_) return nullptr;
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
  // A null result is stored too, so a size that fails is not opened again on each request.
  fonts_[pixelSize] = f;
  return f;
}

int TextCache::lineHeight(int pixelSize) {
  auto* f = static_cast<TTF_Font*>(font(pixelSize));
  return f ? TTF_FontLineSkip(f) : pixelSize;
}

TextCache::Label TextCache::get(const std::string& text, int pixelSize, int wrapWidth, int align) {
  if (text.empty() || pixelSize <= 0) return {};
  auto key = std::make_tuple(text, pixelSize, wrapWidth, align);
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastFrame = frame_;
    return it->second.label;
  }
  // The entry exists before rendering, so a failure leaves an empty label that later requests
  // return without retrying.
  Entry& e = labels_[key];
  e.lastFrame = frame_;
  auto* f = static_cast<TTF_Font*>(font(pixelSize));
  if (!f) return {};
  // Alignment is a setting of the font, which labels of the same size share, so it is set before
  // each render.
  TTF_SetFontWrappedAlign(f, align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                             : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
  if (!s) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!rgba) return {};
  // Surface rows may be padded to a pitch wider than w * 4, while the upload expects packed rows,
  // so they are copied one by one.
  std::vector<uint8_t> rows(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    SDL_memcpy(rows.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
               static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
               static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  e.label = {TextureCache::upload(rgba->w, rgba->h, rows.data()), rgba->w, rgba->h};
  SDL_FreeSurface(rgba);
  return e.label;
}

void TextCache::endFrame() {
  ++frame_;
  for (auto it = labels_.begin(); it != labels_.end();) {
    // A label last used at frame 100 goes when the counter reaches 341, about four seconds at 60
    // frames per second.
    if (frame_ - it->second.lastFrame > 240) {
      if (it->second.label.texture) glDeleteTextures(1, &it->second.label.texture);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plat
