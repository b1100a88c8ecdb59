#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "MeshProbe.h"
#include "engine/gfx/MeshOutline.h"
#include "engine/gfx/Polyline.h"
#include "engine/gfx/Shapes.h"

using namespace engine;
namespace sh = engine::shapes;

namespace {
const Color kWhite{1, 1, 1, 1};
constexpr double kPiD = 3.14159265358979;

struct AreaCase {
  const char* name;
  std::function<void(Mesh&)> build;
  double area;
  double tolerance;  // relative
};
}  // namespace

TEST(Shapes, AreasMatchTheShapes) {
  const std::vector<Vec2> lShape{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  std::vector<Vec2> lShapeClockwise(lShape.rbegin(), lShape.rend());
  const std::vector<Vec2> star{{0, 3},     {1, 1},   {3, 1},         {1.5f, -0.5f}, {2, -3},
                               {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1},       {-1, 1}};
  double starArea = 0;
  for (size_t i = 0, j = star.size() - 1; i < star.size(); j = i++)
    starArea += star[j].x * star[i].y - star[i].x * star[j].y;
  starArea = std::fabs(starArea) / 2;

  const AreaCase cases[] = {
      {"rect", [](Mesh& m) { sh::addRect(m, 1, 2, 3, 4, kWhite); }, 12, 1e-6},
      {"rounded rect", [](Mesh& m) { sh::addRoundedRect(m, 0, 0, 4, 2, 0.5f, kWhite, 16); },
       8 - (4 - kPiD) * 0.25, 2e-3},
      {"rounded rect radius clamps to half the short side",
       [](Mesh& m) { sh::addRoundedRect(m, 0, 0, 4, 2, 9, kWhite, 32); }, 2 * 2 + kPiD, 2e-3},
      {"hexagon",
       [](Mesh& m) {
         sh::addHexagon(m, {5, 5}, 2, true, kWhite);
       },
       1.5 * std::sqrt(3.0) * 4, 1e-5},
      {"concave polygon", [&](Mesh& m) { sh::addPolygon(m, lShape, kWhite); }, 5, 1e-6},
      {"clockwise polygon", [&](Mesh& m) { sh::addPolygon(m, lShapeClockwise, kWhite); }, 5, 1e-6},
      {"star polygon", [&](Mesh& m) { sh::addPolygon(m, star, kWhite); }, starArea, 1e-5},
      {"annular sector",
       [](Mesh& m) {
         sh::addAnnularSector(m, {0, 0}, 1, 2, 30, 90, kWhite, 64);
       },
       kPiD * 3 / 4, 1e-3},
      {"pie slice",
       [](Mesh& m) {
         sh::addAnnularSector(m, {0, 0}, 0, 1, 0, 180, kWhite, 64);
       },
       kPiD / 2, 1e-3},
      {"ring",
       [](Mesh& m) {
         sh::addRing(m, {1, 1}, 2, 3, kWhite, 128);
       },
       kPiD * 5, 1e-3},
      {"circle",
       [](Mesh& m) {
         sh::addCircle(m, {0, 0}, 1, kWhite, 128);
       },
       kPiD, 1e-3},
  };
  for (const auto& c : cases) {
    Mesh m;
    c.build(m);
    EXPECT_TRUE(probe::indicesValid(m)) << c.name;
    EXPECT_NEAR(probe::area(m), c.area, c.area * c.tolerance) << c.name;
  }
}

TEST(Shapes, PolygonsWithRepeatedOrCollinearPointsStillFill) {
  // A 2 x 1 rectangle traced with extra points on its edges and a repeated corner.
  const std::vector<Vec2> outline{{0, 0}, {1, 0}, {2, 0}, {2, 0},
                                  {2, 1}, {1, 1}, {0, 1}, {0, 0.5f}};
  Mesh m;
  sh::addPolygon(m, outline, kWhite);
  EXPECT_TRUE(probe::indicesValid(m));
  EXPECT_NEAR(probe::area(m), 2.0, 1e-5);
  // Degenerate outlines draw nothing and do not hang.
  Mesh flat;
  sh::addPolygon(flat, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, kWhite);
  sh::addPolygon(flat, {{0, 0}, {1, 1}}, kWhite);
  EXPECT_NEAR(probe::area(flat), 0.0, 1e-6);
}

TEST(Shapes, SectorAnglesRunClockwiseFromStraightUp) {
  Mesh m;
  // From 3 o'clock to 6 o'clock.
  sh::addAnnularSector(m, {0, 0}, 1, 2, 90, 90, kWhite);
  for (const auto& v : m.vertices) {
    EXPECT_GE(v.x, -1e-5f);
    EXPECT_LE(v.y, 1e-5f);
  }
  const float mid = 1.5f, d = 135 * 3.14159265f / 180;
  EXPECT_TRUE(probe::covers(m, mid * std::sin(d), mid * std::cos(d)));
  EXPECT_FALSE(probe::covers(m, mid * std::sin(0.8f), mid * std::cos(0.8f)));  // at 45 degrees
  EXPECT_FALSE(probe::covers(m, 0.5f * std::sin(d), 0.5f * std::cos(d)));      // inside the hole

  // A sector of the finest ring width needs one piece; a half disc many.
  EXPECT_EQ(sh::arcSegments(2.8125f), 1);
  EXPECT_EQ(sh::arcSegments(180), 36);
}

TEST(Shapes, HexagonOrientation) {
  Mesh pointy, flat;
  sh::addHexagon(pointy, {0, 0}, 1, true, kWhite);
  sh::addHexagon(flat, {0, 0}, 1, false, kWhite);
  EXPECT_TRUE(probe::covers(pointy, 0, 0.99f));
  EXPECT_FALSE(probe::covers(pointy, 0.99f, 0));
  EXPECT_TRUE(probe::covers(flat, 0.99f, 0));
  EXPECT_FALSE(probe::covers(flat, 0, 0.99f));
}

TEST(Polyline, WidthCapsAndCorners) {
  PolylineStyle st;
  st.width = 0.5f;
  Mesh plain;
  addPolyline(plain, {{0, 0}, {4, 0}}, st);
  EXPECT_NEAR(probe::area(plain), 2.0, 1e-5);
  EXPECT_FALSE(probe::covers(plain, -0.1f, 0));

  st.capVertices = 20;
  Mesh capped;
  addPolyline(capped, {{0, 0}, {4, 0}}, st);
  EXPECT_NEAR(probe::area(capped), 2.0 + kPiD * 0.0625, 2e-3);
  EXPECT_TRUE(probe::covers(capped, -0.24f, 0));
  EXPECT_TRUE(probe::covers(capped, 4.24f, 0));
  EXPECT_FALSE(probe::covers(capped, -0.24f, 0.2f));  // round, not square

  // A right-angle corner: the outer corner point is covered only when mitred;
  // rounding covers the arc instead.
  const std::vector<Vec2> elbow{{0, 0}, {2, 0}, {2, 2}};
  PolylineStyle sharp;
  sharp.width = 0.5f;
  Mesh mitred, round;
  addPolyline(mitred, elbow, sharp);
  sharp.cornerVertices = 10;
  addPolyline(round, elbow, sharp);
  EXPECT_TRUE(probe::covers(mitred, 2.24f, -0.24f));
  EXPECT_FALSE(probe::covers(round, 2.24f, -0.24f));
  const float r = 0.24f * 0.7071f;
  EXPECT_TRUE(probe::covers(round, 2 + r, -r));
  EXPECT_TRUE(probe::indicesValid(round));

  // Doubling back rounds the far end when corners are rounded.
  Mesh back;
  addPolyline(back, {{0, 0}, {2, 0}, {0, 0}}, sharp);
  EXPECT_TRUE(probe::covers(back, 2.2f, 0));
}

// Two segments of length 2 that turn at the origin: the joint's triangles
// neither overlap nor leave a gap (the mesh's area is the shape's: both
// bodies less the overlap on the inner side, plus the round or mitred outer
// wedge), and no outline edge lies inside the line.
TEST(Polyline, JointsTileWithoutOverlapAndRoundByTheStep) {
  struct Case {
    float turnDeg, stepDeg;
    int pieces;  // of the outer wedge; 0: mitred
  };
  const Case cases[] = {{60, 0, 9}, {90, 30, 3}, {60, 30, 2}, {3, 30, 0}, {135, 0, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turnDeg);
    PolylineStyle st;
    st.width = 0.2f;
    st.cornerVertices = 8;
    st.cornerStepDeg = c.stepDeg;
    const float t = c.turnDeg * kPi / 180, hw = 0.1f;
    Mesh m;
    addPolyline(m, {{-2, 0}, {0, 0}, {2 * std::cos(t), 2 * std::sin(t)}}, st);
    double wedge = c.pieces == 0 ? hw * hw * std::tan(t / 2)
                                 : c.pieces * 0.5 * hw * hw * std::sin(t / c.pieces);
    EXPECT_NEAR(probe::area(m), 0.8 - hw * hw * std::tan(t / 2) + wedge, 1e-5);
    EXPECT_TRUE(probe::indicesValid(m));
    MeshOutline o = computeOutline(m);
    for (const auto& [a, b] : o.edges) {
      Vec2 mid{(m.vertices[a].x + m.vertices[b].x) / 2, (m.vertices[a].y + m.vertices[b].y) / 2};
      if (std::hypot(mid.x, mid.y) > 1.5f) continue;  // the flat ends
      // Distance to the centre line: the first segment or the second.
      float d0 = mid.x <= 0 ? std::fabs(mid.y) : std::hypot(mid.x, mid.y);
      float along = mid.x * std::cos(t) + mid.y * std::sin(t);
      float d1 = along >= 0 ? std::fabs(-mid.x * std::sin(t) + mid.y * std::cos(t))
                            : std::hypot(mid.x, mid.y);
      EXPECT_GT(std::min(d0, d1), hw * 0.9f) << mid.x << "," << mid.y;
    }
  }
  // Caps only where asked.
  PolylineStyle st;
  st.width = 0.5f;
  st.capVertices = 6;
  st.capStart = false;
  Mesh m;
  addPolyline(m, {{0, 0}, {4, 0}}, st);
  EXPECT_FALSE(probe::covers(m, -0.2f, 0));
  EXPECT_TRUE(probe::covers(m, 4.2f, 0));
}

TEST(Polyline, ColourRunsByLengthAndDegenerateInputDrawsNothing) {
  PolylineStyle st;
  st.width = 0.2f;
  st.startColor = {1, 0, 0, 1};
  st.endColor = {0, 0, 1, 1};
  Mesh m;
  addPolyline(m, {{0, 0}, {1, 0}, {4, 0}}, st);
  // Vertices at x = 1 are a quarter of the way along.
  for (const auto& v : m.vertices) {
    if (std::fabs(v.x - 1) < 1e-4f) {
      EXPECT_NEAR(v.color.r, 191, 1);
      EXPECT_NEAR(v.color.b, 64, 1);
    }
    if (std::fabs(v.x) < 1e-4f) {
      EXPECT_EQ(v.color, (RGBA8{255, 0, 0, 255}));
    }
  }
  Mesh empty;
  addPolyline(empty, {{1, 1}, {1, 1}, {1, 1}}, st);
  addPolyline(empty, {{1, 1}}, st);
  addPolyline(empty, {}, st);
  EXPECT_TRUE(empty.empty());
}

TEST(Polyline, ClosedLoopHasNoGapAtTheSeam) {
  PolylineStyle st;
  st.width = 0.2f;
  st.loop = true;
  Mesh m;
  addPolyline(m, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, st);
  EXPECT_TRUE(probe::covers(m, -0.09f, -0.09f));  // the mitred corner at the seam
  EXPECT_TRUE(probe::covers(m, 1, 2));
  EXPECT_FALSE(probe::covers(m, 1, 1));
}

TEST(Simplify, RamerDouglasPeucker) {
  struct Case {
    const char* name;
    std::vector<Vec2> in;
    float tolerance;
    std::vector<Vec2> out;
  };
  const Case cases[] = {
      {"collinear points go", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0.01f, {{0, 0}, {3, 0}}},
      {"small wobble goes", {{0, 0}, {1, 0.05f}, {2, -0.05f}, {3, 0}}, 0.1f, {{0, 0}, {3, 0}}},
      {"corner stays", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, 0.1f, {{0, 0}, {2, 0}, {2, 2}}},
      {"turn back stays",
       {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {0.5f, 0}},
       0.1f,
       {{0, 0}, {2, 0}, {0.5f, 0}}},
      {"zero tolerance keeps all", {{0, 0}, {1, 0}, {2, 0}}, 0, {{0, 0}, {1, 0}, {2, 0}}},
      {"two points", {{0, 0}, {1, 1}}, 5, {{0, 0}, {1, 1}}},
  };
  for (const auto& c : cases) EXPECT_EQ(simplifyPolyline(c.in, c.tolerance), c.out) << c.name;
}

#include "engine/gfx/DrawBatcher.h"
#include "engine/gfx/MeshOutline.h"
#include "engine/gfx/RecordingRenderer.h"

TEST(Smoothing, OutlineFollowsTheShapeNotItsInnerSeams) {
  struct Case {
    const char* what;
    std::function<void(Mesh&)> build;
    size_t edges;
  };
  PolylineStyle st;
  st.width = 0.2f;
  const Case cases[] = {
      {"rect", [](Mesh& m) { sh::addRect(m, 0, 0, 2, 1, kWhite); }, 4},
      {"ring has two rims",
       [](Mesh& m) {
         sh::addRing(m, {0, 0}, 1, 2, kWhite, 24);
       },
       48},
      // Two pieces of a straight line meet in the middle: no edge there.
      {"straight line in pieces",
       [&](Mesh& m) {
         addPolyline(m, {{0, 0}, {1, 0}, {2, 0}}, st);
       },
       6},
  };
  for (const auto& c : cases) {
    Mesh m;
    c.build(m);
    MeshOutline o = computeOutline(m);
    EXPECT_EQ(o.edges.size(), c.edges) << c.what;
    ASSERT_EQ(o.rimOf.size(), m.vertices.size()) << c.what;
    // Every rim direction points away from the shape's middle.
    Bounds2 b = m.bounds();
    Vec2 mid{(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
    for (size_t r = 0; r < o.rim.size(); ++r) {
      const Vertex& v = m.vertices[o.rim[r]];
      if (std::string(c.what) == "ring has two rims" && std::hypot(v.x, v.y) < 1.5f)
        continue;  // inner rim
      EXPECT_GT((v.x - mid.x) * o.normals[r].x + (v.y - mid.y) * o.normals[r].y, -1e-4f) << c.what;
    }
  }
}

TEST(Smoothing, BandFadesOnePixelOutwards) {
  RecordingRenderer r(100, 100);
  r.beginFrame();
  DrawBatcher b(r);
  Mesh m;
  sh::addRect(m, 0, 0, 1, 1, {1, 0, 0, 1});
  MeshOutline o = computeOutline(m);
  b.addSmoothed(kNoTexture, m, o, Mat3::scaling({10, 10}), RGBA8{}, 1.f);
  b.flush();
  const auto& call = r.calls.at(0);
  ASSERT_EQ(call.vertexCount, 8);
  ASSERT_EQ(call.indexCount, 6 + 4 * 6);
  // The copy of corner (1, 1) sits about a pixel further out, transparent.
  const Vertex& far = call.vertices[4 + o.rimOf[2]];
  EXPECT_NEAR(far.x, 10 + 0.7071f, 1e-3f);
  EXPECT_NEAR(far.y, 10 + 0.7071f, 1e-3f);
  EXPECT_EQ(far.color, (RGBA8{255, 0, 0, 0}));

  // The band stays a pixel wide when the scale differs between the axes or
  // the picture is flipped.
  struct Case {
    Vec2 scale;
    Vec2 out;  // where the copy of (1, 1) goes from the corner, in pixels
  };
  const float k = 1 / std::sqrt(5.f);
  const Case cases[] = {{{10, 20}, {k, 2 * k}}, {{10, -10}, {0.7071f, -0.7071f}}};
  for (const Case& c : cases) {
    r.beginFrame();
    b.addSmoothed(kNoTexture, m, o, Mat3::scaling(c.scale), RGBA8{}, 1.f);
    b.flush();
    const Vertex& v = r.calls.at(0).vertices[4 + o.rimOf[2]];
    EXPECT_NEAR(v.x, c.scale.x + c.out.x, 1e-3f) << c.scale.y;
    EXPECT_NEAR(v.y, c.scale.y + c.out.y, 1e-3f) << c.scale.y;
  }
}

// Outlines are worked out in buffers kept between calls: a small mesh after
// a large one, and the large one again, come out as if each were the first.
TEST(Smoothing, OutlineDoesNotDependOnTheMeshBefore) {
  Mesh big, small;
  sh::addRing(big, {0, 0}, 1, 2, kWhite, 400);
  sh::addRect(small, 0, 0, 2, 1, kWhite);
  const MeshOutline bigFirst = computeOutline(big);
  const MeshOutline smallAfter = computeOutline(small);
  const MeshOutline bigAgain = computeOutline(big);
  EXPECT_EQ(bigFirst.edges.size(), 800u);
  EXPECT_EQ(smallAfter.edges.size(), 4u);
  EXPECT_EQ(smallAfter.rim.size(), 4u);
  EXPECT_EQ(bigAgain.edges, bigFirst.edges);
  EXPECT_EQ(bigAgain.band, bigFirst.band);
  // Two band triangles per edge, from the edge to the faded copies of its ends.
  ASSERT_EQ(smallAfter.band.size(), 6 * smallAfter.edges.size());
  for (size_t e = 0; e < smallAfter.edges.size(); ++e) {
    const auto [a, b] = smallAfter.edges[e];
    const int fa = 4 + smallAfter.rimOf[a], fb = 4 + smallAfter.rimOf[b];
    EXPECT_EQ(
        std::vector<int>(smallAfter.band.begin() + 6 * e, smallAfter.band.begin() + 6 * e + 6),
        (std::vector<int>{a, b, fb, a, fb, fa}));
  }
}
