#pragma once
// What the browser back end needs to know about picture files without the
// browser: a picture's own size, read from its first bytes (the browser
// decodes it later, and the game asks for the size at once), and a PNG
// written from RGBA rows for screenshots.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Renderer.h"

namespace engine::web {

// The size of a PNG from its header, or of an SVG from its root element's
// width and height (in px or without a unit) or else its viewBox, rounded
// up to whole pixels. Nothing when the bytes are neither or say no size.
std::optional<TextureInfo> pictureSize(std::string_view bytes);

// A PNG file of width x height RGBA pixels, rows from the top. The image data
// is stored uncompressed (deflate's stored blocks): screenshots are written
// rarely and read by tools, so size does not matter there.
std::string pngFile(const std::uint8_t* rgba, int width, int height);

}  // namespace engine::web
