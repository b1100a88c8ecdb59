#pragma once
// Small drawing helpers for the placeholder developer screen, in renderer
// pixels with y down.
#include <string>

#include "engine/gfx/DrawBatcher.h"
#include "engine/gfx/Renderer.h"

namespace dev::draw {

engine::Color rgb(int r, int g, int b, float a = 1.0f);
void rect(engine::DrawBatcher& b, float x, float y, float w, float h, engine::Color c);
void roundRect(engine::DrawBatcher& b, float x, float y, float w, float h, float radius,
               engine::Color c);
void verticalGradient(engine::DrawBatcher& b, float x, float y, float w, float h, engine::Color top,
                      engine::Color bottom);
// A full-width opaque background from `top` to `bottom`, made of plain fills
// (fast on the software renderer); call before anything else is drawn.
void backgroundGradient(engine::Renderer& r, int width, int height, engine::Color top,
                        engine::Color bottom);
// An opaque round-cornered panel: plain fills for its body (fast on the
// software renderer) and small quarter discs at the corners; fills go out at
// once, so call it before drawing what lies on the panel.
void opaquePanel(engine::DrawBatcher& b, int x, int y, int w, int h, int radius, engine::Color c);
void hexagon(engine::DrawBatcher& b, float cx, float cy, float r, engine::Color c);
void circle(engine::DrawBatcher& b, float cx, float cy, float r, engine::Color c);
void ring(engine::DrawBatcher& b, float cx, float cy, float r0, float r1, engine::Color c);
// One line of text centred on (cx, cy); returns its width in pixels.
int textCentred(engine::DrawBatcher& b, const std::string& utf8, int pixelSize, float cx, float cy,
                engine::Color c);

}  // namespace dev::draw
