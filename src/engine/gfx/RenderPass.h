#pragma once
// Draws a frame: every active, enabled camera in ascending depth (its
// viewport cleared, then the renderables of every loaded set whose object
// layer it sees), then the canvases. Renderables are drawn in ascending
// sortingLayer, then sortingOrder, ties in tree order; what a camera cannot
// see is skipped, and consecutive triangles with the same texture go to the
// renderer as one draw call.
//
//   engine.setDrawHook([&] {
//     renderer.beginFrame();
//     pass.render(engine.scenes());
//     renderer.present();
//   });
#include <memory>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/gfx/DrawBatcher.h"
#include "engine/gfx/Renderable.h"

namespace engine {

class Camera;
class Canvas;

class RenderPass {
 public:
  explicit RenderPass(Renderer& r) : renderer_(r), batcher_(r) {}

  // Colour of the frame where no camera clears.
  Color emptyColor{0, 0, 0, 1};

  void render(const SceneManager& scenes);

  struct Stats {
    int cameras = 0, canvases = 0, drawn = 0, culled = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  struct Item {
    Renderable* r;
    Mat3 world;      // object space to world (or canvas) space
    Bounds2 bounds;  // in world space; empty = always drawn
    int layer;
    int sortingLayer, sortingOrder;
    int clip;  // index into clips_, -1 = none
    float alpha;
  };
  // A camera's share of the frame.
  struct View {
    Camera* camera;
    PixelRect clip;  // its viewport, y down
    Mat3 worldToPixels;
    Rect visible;  // world rectangle it shows
    DrawBatcher* batcher;
    DrawContext ctx;
  };
  Item makeItem(Renderable* r, const Mat3& world, int layer, int clip, float alpha);
  void collectWorld(GameObject& go, const Mat3& parent);
  void collectCanvas(GameObject& go, const Mat3& parent, int clip, float alpha);
  void sortItems(std::vector<Item>& items);
  void drawItem(const Item& it, View& v);
  void drawItems(const std::vector<Item>& items, const Mat3& worldToPixels, const Camera* cam,
                 const Canvas* canvas, const Rect* cullRect, const PixelRect* baseClip);
  void drawCanvas(Canvas& c);
  PixelRect toPixelRect(const Rect& screenRect) const;

  Renderer& renderer_;
  DrawBatcher batcher_;
  // One deferred batcher per camera: world items are drawn into every
  // camera's batches while the walk visits them (their memory is at hand
  // then), as long as they come in drawing order; otherwise the batches are
  // dropped and made again from the sorted list.
  std::vector<std::unique_ptr<DrawBatcher>> cameraBatchers_;
  std::vector<View> views_;
  bool inOrder_ = true;
  int lastLayer_ = 0, lastOrder_ = 0;
  std::vector<Item> world_, ui_;
  std::vector<PixelRect> clips_;
  std::vector<GameObject*> canvasRoots_;
  int outW_ = 0, outH_ = 0;
  Stats stats_;
};

}  // namespace engine
