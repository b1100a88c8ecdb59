#pragma once
// The bookkeeping of a renderer's textures, the same on every back end: ids
// for the back end's own textures, the pictures made from files (by path and
// size) or of meshes, the text textures by the back end's handle, and the
// frame each was last drawn or asked for in, so that pictures nothing draws
// any more are let go. `Tex` is the back end's record of a texture, with at
// least `TextureInfo info` and `long lastUsed`; `Handle` is the text cache's
// name for a texture.
#include <cctype>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Renderer.h"

namespace engine {

template <class Tex, class Handle>
class TextureBook {
 protected:
  // A picture not drawn for this many frames (the screen under another one,
  // a closed layer) is let go; whoever shows it again loads it again.
  static constexpr long kUnusedPictureFrames = 120;

  // What a picture file is kept and made by: an SVG at the size asked, any
  // other picture once at its own size (0 x 0 here).
  struct PictureRequest {
    bool svg = false;
    int width = 0, height = 0;
    std::string key;  // "path@WxH"
  };
  static PictureRequest Picture(const std::string& path, int width, int height) {
    PictureRequest r;
    static const std::string kSvg = ".svg";
    r.svg = path.size() >= kSvg.size();
    for (std::size_t i = 0; r.svg && i < kSvg.size(); ++i)
      r.svg =
          std::tolower(static_cast<unsigned char>(path[path.size() - kSvg.size() + i])) == kSvg[i];
    if (r.svg) {
      r.width = width;
      r.height = height;
    }
    r.key = path + "@" + std::to_string(r.width) + "x" + std::to_string(r.height);
    return r;
  }

  // Keeps `t` under a new id (never kNoTexture).
  TextureId Add(const Tex& t) {
    const TextureId id = next_++;
    if (next_ == kNoTexture) ++next_;
    textures_[id] = t;
    return id;
  }

  TextureInfo InfoOf(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? TextureInfo{} : it->second.info;
  }

  // The picture kept under `key`, marked as used now; kNoTexture when there
  // is none.
  TextureId CachedPicture(const std::string& key) {
    auto it = pictures_.find(key);
    if (it == pictures_.end()) return kNoTexture;
    if (auto t = textures_.find(it->second); t != textures_.end()) t->second.lastUsed = frameCount_;
    return it->second;
  }

  // Forgets every picture kept as texture `id`.
  void ForgetPicture(TextureId id) {
    for (auto p = pictures_.begin(); p != pictures_.end();)
      p = p->second == id ? pictures_.erase(p) : std::next(p);
  }

  // Lets go of the pictures not drawn for more than `unusedFrames` frames
  // (-1: of every picture); `release(it)` frees the back end's texture and
  // erases its record.
  template <class Release>
  void DropUnusedPictures(long unusedFrames, Release release) {
    for (auto p = pictures_.begin(); p != pictures_.end();) {
      auto it = textures_.find(p->second);
      if (it != textures_.end() && unusedFrames >= 0 &&
          frameCount_ - it->second.lastUsed <= unusedFrames) {
        ++p;
        continue;
      }
      if (it != textures_.end()) release(it);
      p = pictures_.erase(p);
    }
  }

  // The id of the text cache's texture `h` (marked as used now), or a new
  // one kept with the record `fresh`.
  TextureId TextId(Handle h, const Tex& fresh) {
    if (auto it = textIds_.find(h); it != textIds_.end()) {
      textures_[it->second].lastUsed = frameCount_;
      return it->second;
    }
    const TextureId id = Add(fresh);
    textIds_[h] = id;
    return id;
  }

  // Text textures the cache has let go lose their ids.
  void ForgetText(const std::vector<Handle>& freed) {
    for (const Handle& h : freed) {
      auto it = textIds_.find(h);
      if (it == textIds_.end()) continue;
      textures_.erase(it->second);
      textIds_.erase(it);
    }
  }

  std::unordered_map<TextureId, Tex> textures_;
  std::map<std::string, TextureId> pictures_;  // "path@WxH", or "mesh#id"
  std::unordered_map<Handle, TextureId> textIds_;
  TextureId next_ = 1;
  long frameCount_ = 0;
};

}  // namespace engine
