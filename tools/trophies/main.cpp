// trailmaze-trophies: draws the sixty trophy pictures as SVG files.
//   trailmaze-trophies OUT_DIR
// Trophy 1 is a small plain bronze cup; every later one is a little larger
// and richer. Five materials of twelve trophies each (bronze, silver, gold,
// platinum, crystal); handles, a star emblem, laurels, gems, a lid, a crown,
// a halo, rays and sparkles join as the numbers rise. The output depends on
// nothing but the number, so regenerating gives the same bytes. Each trophy
// is placed so that what it draws is centred in its square.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The number is tied to the tables below: a trophy's material is (n - 1) / 12, so 60 gives index
// 4, the last row of kMaterials, and 61 would index past it. Raising the count needs another
// material or longer tiers.
constexpr int kCount = 60;
constexpr double kPi = 3.14159265358979323846;

// The colours one tier paints with, pasted as they stand into SVG attributes. light, mid and dark
// feed the metal gradient and also serve as flat fills or strokes, while edge outlines the metal
// parts.
struct Material {
  const char* name;
  const char* light;
  const char* mid;
  const char* dark;
  const char* edge;
  double opacity;  // crystal lets the halo through
};

// Ordered by tier, since Trophy indexes it with (n - 1) / 12.
const Material kMaterials[5] = {
    {"bronze", "#f6c79a", "#c9803f", "#7d4520", "#4e2a12", 1.0},
    {"silver", "#ffffff", "#cfd6e2", "#7f8aa0", "#495266", 1.0},
    {"gold", "#fff4b8", "#fdd365", "#c4891c", "#6f4a06", 1.0},
    {"platinum", "#f7f9ff", "#d9dff7", "#8e9bd0", "#48548a", 1.0},
    {"crystal", "#ffffff", "#b9f1ff", "#5fa8ff", "#2c4fb8", 0.88},
};

// Gem colours. defs() turns entry g into a gradient called "gem" plus g, and the drawing code
// picks one with an index modulo 4, so the length here, the loop in defs() and those modulos must
// change together.
const char* const kGems[4] = {"#ff4d6d", "#3ddc97", "#4da3ff", "#c77dff"};

// Formats a coordinate with one decimal. Values that would round to zero are replaced by a plain
// 0.0 first, so -0.04 is written as "0.0" and not "-0.0".
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", std::fabs(v) < 0.05 ? 0.0 : v);
  return buf;
}

// A five-pointed star of outer radius r centred at (cx, cy).
std::string StarPath(double cx, double cy, double r, double inner = 0.45, int points = 5) {
  // Walks 2 * points corners clockwise from straight up (y grows downwards in SVG), switching
  // between the outer radius and the inner one. With r = 10 around (0, 0) and the defaults, the
  // path starts "M0.0 -10.0 L2.6 -3.6": the tip, then the first notch 36 degrees on at radius 4.5.
  std::string d;
  for (int i = 0; i < points * 2; ++i) {
    const double a = -kPi / 2 + i * kPi / points;
    const double rr = (i % 2 == 0) ? r : r * inner;
    d += (i == 0 ? "M" : " L") + Num(cx + rr * std::cos(a)) + " " + Num(cy + rr * std::sin(a));
  }
  return d + " Z";
}

// The rectangle an SVG fragment covers, read back from the few elements the
// trophies are made of (circles, ellipses, rectangles and paths of straight
// lines and curves, all with absolute coordinates). Curves are followed
// point by point and every point is widened by half its stroke, so the box is
// what a renderer fills to well within a pixel.
struct Box {
  // Starts inside out, so the first point added sets all four sides and x0 > x1 marks a box that
  // holds nothing.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  void add(double x, double y, double pad) {
    x0 = std::min(x0, x - pad), x1 = std::max(x1, x + pad);
    y0 = std::min(y0, y - pad), y1 = std::max(y1, y + pad);
  }
  void add(const Box& b) {
    // An empty box must be skipped: its 1e9 corners would otherwise stretch this one enormously.
    // That happens for trophies below 37, whose glow fragment is empty.
    if (b.x0 <= b.x1) add(b.x0, b.y0, 0), add(b.x1, b.y1, 0);
  }
};

// Finds a numeric attribute by plain text search. The space put before the name keeps "x" from
// matching inside "rx" and "width" from matching inside "stroke-width". strtod stops at the
// closing quote, and a missing attribute gives the fallback.
double Attr(const std::string& el, const char* name, double fallback = 0) {
  const std::string key = std::string(" ") + name + "=\"";
  const size_t at = el.find(key);
  return at == std::string::npos ? fallback : std::strtod(el.c_str() + at + key.size(), nullptr);
}

// Numbers of a path after its command letters, read as x y pairs.
std::vector<double> PathNumbers(const std::string& d, std::vector<char>& commands) {
  // The text may hold only letters, spaces and plain decimal numbers, which is what StarPath and
  // the drawing methods write. Letters are appended to commands and the numbers are returned flat,
  // so "M1.0 2.0 Z" gives the commands M and Z and the values 1 and 2.
  std::vector<double> v;
  const char* p = d.c_str();
  while (*p != 0) {
    if (std::isalpha(static_cast<unsigned char>(*p)) != 0) {
      commands.push_back(*p++);
      continue;
    }
    if (*p == ' ') {
      ++p;
      continue;
    }
    char* end = nullptr;
    v.push_back(std::strtod(p, &end));
    p = end;
  }
  return v;
}

// The box of `fragment` once scaled by `scale` and moved by (ox, oy).
Box Extent(const std::string& fragment, double scale, double ox, double oy) {
  // Scans tag by tag and picks out shapes by their opening text, so an attribute value must not
  // contain '>'. Elements of other kinds add nothing to the box, and a fragment without shapes
  // returns an empty one.
  Box box;
  size_t at = 0;
  while ((at = fragment.find('<', at)) != std::string::npos) {
    const size_t end = fragment.find('>', at);
    const std::string el = fragment.substr(at, end - at);
    at = end;
    // The stroke lies half on each side of the outline. It is scaled along with the points because
    // the stroke width is drawn inside the scaled group.
    const double pad = Attr(el, "stroke-width") / 2;
    const auto put = [&](double x, double y) {
      box.add(ox + scale * x, oy + scale * y, scale * pad);
    };
    if (el.rfind("<circle", 0) == 0 || el.rfind("<ellipse", 0) == 0) {
      const double cx = Attr(el, "cx"), cy = Attr(el, "cy");
      // A circle has r and an ellipse has rx and ry; the nested fallback lets one formula serve
      // both.
      const double rx = Attr(el, "r", Attr(el, "rx")), ry = Attr(el, "r", Attr(el, "ry"));
      // A leaf is turned about its own centre and pushed along its length.
      double turn = 0, push = 0;
      const size_t rot = el.find("rotate(");
      if (rot != std::string::npos) turn = std::strtod(el.c_str() + rot + 7, nullptr) * kPi / 180;
      const size_t tr = el.find("translate(");
      if (tr != std::string::npos) push = std::strtod(el.c_str() + tr + 10, nullptr);
      // Samples the outline every 5 degrees. The push is added before the turn, matching how SVG
      // applies "rotate(...) translate(...)" from right to left. A leaf with rx 13, push 11 and a
      // turn of 90 degrees therefore reaches from 2 above its centre to 24 below it.
      for (int i = 0; i < 72; ++i) {
        const double a = 2 * kPi * i / 72;
        const double lx = push + rx * std::cos(a), ly = ry * std::sin(a);
        put(cx + lx * std::cos(turn) - ly * std::sin(turn),
            cy + lx * std::sin(turn) + ly * std::cos(turn));
      }
    } else if (el.rfind("<rect", 0) == 0) {
      const double x = Attr(el, "x"), y = Attr(el, "y");
      // Two opposite corners are enough, as the rectangles are never rotated.
      put(x, y);
      put(x + Attr(el, "width"), y + Attr(el, "height"));
    } else if (el.rfind("<path", 0) == 0) {
      const size_t d0 = el.find(" d=\"") + 4;
      std::vector<char> cmds;
      const std::vector<double> v = PathNumbers(el.substr(d0, el.find('"', d0) - d0), cmds);
      // i is the next unread number and (px, py) the point where the previous command ended, which
      // a curve needs as its start.
      size_t i = 0;
      double px = 0, py = 0;
      for (const char c : cmds) {
        // Counts the x y pairs a command takes. Z takes none and is skipped. A new kind of command
        // must be added here: an unknown letter is passed over without consuming its numbers, so
        // later commands would read the wrong ones. Each command letter must also carry exactly
        // one set of points.
        const size_t points = c == 'Q' ? 2 : c == 'C' ? 3 : (c == 'M' || c == 'L') ? 1 : 0;
        if (points == 0 || i + 2 * points > v.size()) continue;
        const double* q = &v[i];
        i += 2 * points;
        // Follows the Bezier formula in 32 steps up to u = 1. The start point u = 0 is left out
        // because the previous command already added it. Control points are not added themselves,
        // since a curve usually stays short of them and the box would come out too large. M and L
        // add their single point and stop.
        for (int k = 1; k <= 32; ++k) {
          const double u = (points == 1) ? 1.0 : k / 32.0, w = 1 - u;
          double x = q[0], y = q[1];
          if (points == 2) {
            x = w * w * px + 2 * w * u * q[0] + u * u * q[2];
            y = w * w * py + 2 * w * u * q[1] + u * u * q[3];
          } else if (points == 3) {
            x = w * w * w * px + 3 * w * w * u * q[0] + 3 * w * u * u * q[2] + u * u * u * q[4];
            y = w * w * w * py + 3 * w * w * u * q[1] + 3 * w * u * u * q[3] + u * u * u * q[5];
          }
          put(x, y);
          if (points == 1) break;
        }
        px = q[2 * points - 2], py = q[2 * points - 1];
      }
    }
  }
  return box;
}

// Builds one picture by appending SVG text to out_. Body parts use a coordinate system with y = 0
// at the bottom of the plinth and negative y upwards; the halo alone uses canvas coordinates. The
// parts are stacked: base() sets baseTop_, stem() sets cupBottom_ from it, and cup() sets cupTop_
// and cupHalf_, which emblem() and top() read. The calls in svg() must keep that order.
class Trophy {
 public:
  // Splits the number into a material tier of 0 to 4 and a step of 0 to 11 inside it: 37 gives
  // tier 3, step 0, and 60 gives tier 4, step 11. n must be from 1 to 60. m_ is set from tier_, so
  // tier_ has to stay declared before it.
  explicit Trophy(int n) : n_(n), tier_((n - 1) / 12), step_((n - 1) % 12), m_(kMaterials[tier_]) {}

  // Call it once per object: out_ still holds the body at the end, and a second call would put
  // that text in front of the definitions.
  std::string svg() {
    const double t = (n_ - 1) / double(kCount - 1);
    const double s = 0.56 + 0.28 * t;  // grows from the first to the last
    // The trophy is drawn standing on its plinth at (128, 246), then moved as
    // a whole so that everything drawn sits in the middle of the square.
    defs();
    // out_ is emptied between the sections so that the glow and the body can be measured
    // separately and then wrapped in different groups. The definitions stay outside both groups.
    const std::string head = out_;
    out_.clear();
    halo(t);
    const std::string glow = out_;
    out_.clear();
    // The order is also the painting order, as later SVG elements cover earlier ones: rays and
    // laurels end up behind the cup, and the cup hides the inner ends of the handles.
    rays();
    laurels();
    base();
    stem();
    handles();
    cup();
    emblem();
    top();
    sparkles();
    const std::string body = out_;
    // The glow is measured unscaled and the body with the same scale and offset as its group
    // below. The two must stay in step with those transforms, or the picture ends up off centre.
    Box box = Extent(glow, 1.0, 0, 0);
    box.add(Extent(body, s, 128, 246));
    // Rounds the shift to half units, which Num writes without loss. A box from 20 to 230.6 has
    // its centre at 125.3, so the exact shift of 2.7 becomes 2.5.
    const double dx = std::round((128 - (box.x0 + box.x1) / 2) * 2) / 2;
    const double dy = std::round((128 - (box.y0 + box.y1) / 2) * 2) / 2;
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 "
        "256\">\n";
    svg += "<!-- trophy " + std::to_string(n_) + ": " + m_.name + " -->\n";
    svg += head;
    svg += "<g transform=\"translate(" + Num(dx) + " " + Num(dy) + ")\">\n";
    svg += glow;
    svg += "<g transform=\"translate(128 246) scale(" + Fixed(s, 3) + ")\">\n";
    svg += body;
    svg += "</g>\n</g>\n</svg>\n";
    return svg;
  }

 private:
  // Like Num but with a chosen number of decimals, for scales and opacities, where one decimal
  // would be too coarse.
  static std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
  }

  void defs() {
    // Gradient coordinates from 0 to 1 are relative to the shape being filled, SVG's default, so
    // one "metal" gradient spreads its full sheen across a wide cup and a narrow stem alike.
    out_ += "<defs>\n";
    // Metal sheen: dark at the edges, light a little left of the middle.
    out_ += std::string("<linearGradient id=\"metal\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">") +
            "<stop offset=\"0\" stop-color=\"" + m_.dark + "\"/>" +
            "<stop offset=\"0.35\" stop-color=\"" + m_.light + "\"/>" +
            "<stop offset=\"0.6\" stop-color=\"" + m_.mid + "\"/>" +
            "<stop offset=\"1\" stop-color=\"" + m_.dark + "\"/></linearGradient>\n";
    out_ += std::string("<linearGradient id=\"plinth\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">") +
            "<stop offset=\"0\" stop-color=\"#5a4690\"/><stop offset=\"1\" "
            "stop-color=\"#2a1f4c\"/></linearGradient>\n";
    for (int g = 0; g < 4; ++g)
      out_ += "<radialGradient id=\"gem" + std::to_string(g) +
              "\" cx=\"0.35\" cy=\"0.3\" r=\"0.75\"><stop offset=\"0\" "
              "stop-color=\"#ffffff\"/><stop offset=\"0.45\" "
              "stop-color=\"" +
              kGems[g] + "\"/><stop offset=\"1\" stop-color=\"#1d1436\"/></radialGradient>\n";
    out_ += "</defs>\n";
  }

  // Rises from 0.45 at trophy 37 to 0.95 at trophy 60. halo() multiplies it by 0.16 for each ring,
  // giving written values from 0.07 to 0.15.
  double haloOpacity() const { return n_ < 37 ? 0.0 : 0.45 + 0.5 * (n_ - 37) / 23.0; }

  // A soft glow behind the grandest trophies (not scaled with the cup).
  void halo(double t) {
    if (n_ < 37) return;
    const double r = 84 + 40 * t;
    // Rings of falling opacity: a glow that every SVG reader draws the same.
    const char* color = tier_ >= 4 ? "#9fe8ff" : "#fdd365";
    // The discs have 1, 0.8, 0.6 and 0.4 times the full radius and lie on top of each other, so
    // the middle is covered four times and looks brightest. At opacity 0.15 each, the centre
    // reaches about 0.48.
    for (int i = 0; i < 4; ++i)
      out_ += "<circle cx=\"128\" cy=\"124\" r=\"" + Num(r * (1 - 0.2 * i)) + "\" fill=\"" + color +
              "\" fill-opacity=\"" + Fixed(haloOpacity() * 0.16, 2) + "\"/>\n";
  }

  void rays() {
    if (n_ < 45) return;
    // Dividing and multiplying by 2 in integers keeps the count even: trophies 45 and 46 both get
    // 8 rays, 47 gets 10.
    const int count = 8 + (n_ - 45) / 2 * 2;  // 8 .. 22
    const double len = 118 + (n_ - 45) * 2;
    const char* color = tier_ >= 4 ? "#9fe8ff" : "#fdd365";
    for (int i = 0; i < count; ++i) {
      // Angle 0 points straight up, hence sine for x and minus cosine for y. Each ray is a
      // triangle from the centre spanning a - w to a + w, 0.18 radians in all. With 22 rays the
      // spacing is about 0.29, so gaps remain between them.
      const double a = 2 * kPi * i / count;
      const double w = 0.09;
      const double cx = 0, cy = -132;
      out_ += "<path d=\"M" + Num(cx) + " " + Num(cy) + " L" + Num(cx + len * std::sin(a - w)) +
              " " + Num(cy - len * std::cos(a - w)) + " L" + Num(cx + len * std::sin(a + w)) + " " +
              Num(cy - len * std::cos(a + w)) + " Z\" fill=\"" + color +
              "\" fill-opacity=\"0.45\"/>\n";
    }
  }

  // Two branches of leaves curving up around the cup.
  void laurels() {
    if (n_ < 8) return;
    // Counts positions along one branch, each holding a pair of leaves. Trophy 8 has 4 of them and
    // trophy 53 has 13; the cap takes effect from 58, where the formula would give 14.
    const int leaves = std::min(4 + (n_ - 8) / 5, 13);
    const char* leaf = tier_ >= 2 ? "#f6c453" : "#8fcf8a";
    const char* vein = tier_ >= 2 ? "#a8741a" : "#3f7f4a";
    // side is -1 for the left branch and 1 for the right one, and multiplying each x by it mirrors
    // the shape.
    for (int side = -1; side <= 1; side += 2) {
      // The branch: an arc from below the cup up to its rim.
      out_ += "<path d=\"M" + Num(side * 30) + " -40 Q" + Num(side * 104) + " -96 " +
              Num(side * 70) + " -196\" fill=\"none\" stroke=\"" + vein +
              "\" stroke-width=\"4\" stroke-linecap=\"round\"/>\n";
      for (int i = 0; i < leaves; ++i) {
        // Places leaves at the middle of equal slices, so none sits on an end of the branch: four
        // leaves land at 0.125, 0.375, 0.625 and 0.875.
        const double u = (i + 0.5) / leaves;
        // Point on the quadratic curve and its direction.
        const double x0 = side * 30, y0 = -40, x1 = side * 104, y1 = -96, x2 = side * 70, y2 = -196;
        const double x = (1 - u) * (1 - u) * x0 + 2 * (1 - u) * u * x1 + u * u * x2;
        const double y = (1 - u) * (1 - u) * y0 + 2 * (1 - u) * u * y1 + u * u * y2;
        // The derivative of the curve gives the branch's direction at this point; atan2 turns it
        // into the angle the leaves are measured from.
        const double dx = 2 * (1 - u) * (x1 - x0) + 2 * u * (x2 - x1);
        const double dy = 2 * (1 - u) * (y1 - y0) + 2 * u * (y2 - y1);
        const double ang = std::atan2(dy, dx) * 180 / kPi;
        // One leaf on each side, turned 38 degrees away from the branch. Its half length is 13 and
        // it is pushed out by 11, so its inner end still overlaps the branch.
        for (int k = -1; k <= 1; k += 2) {
          const double rot = ang + k * 38;
          out_ += "<ellipse cx=\"" + Num(x) + "\" cy=\"" + Num(y) +
                  "\" rx=\"13\" ry=\"5.5\" transform=\"rotate(" + Num(rot) + " " + Num(x) + " " +
                  Num(y) + ") translate(" + Num(11) + " 0)\" fill=\"" + leaf + "\" stroke=\"" +
                  vein + "\" stroke-width=\"1.5\"/>\n";
        }
      }
    }
  }

  void base() {
    // The comparisons count as 0 or 1: one block at first, two from trophy 14 and three from 32.
    // The top of the stack, kept in baseTop_, is then -26, -40 or -52.
    const int tiers = 1 + (n_ >= 14) + (n_ >= 32);
    const double w0 = 118 + 3 * tier_;
    out_ +=
        "<rect x=\"" + Num(-w0 / 2) + "\" y=\"-26\" width=\"" + Num(w0) +
        "\" height=\"26\" rx=\"7\" fill=\"url(#plinth)\" stroke=\"#1b1233\" stroke-width=\"3\"/>\n";
    // A metal plate on the front of the plinth.
    out_ +=
        "<rect x=\"-28\" y=\"-19\" width=\"56\" height=\"12\" rx=\"3\" fill=\"url(#metal)\" "
        "stroke=\"" +
        std::string(m_.edge) + "\" stroke-width=\"1.5\"/>\n";
    double y = -26;
    if (tiers >= 2) {
      out_ += "<rect x=\"" + Num(-w0 * 0.4) + "\" y=\"" + Num(y - 14) + "\" width=\"" +
              Num(w0 * 0.8) + "\" height=\"14\" rx=\"5\" fill=\"url(#metal)\" stroke=\"" + m_.edge +
              "\" stroke-width=\"2.5\"/>\n";
      y -= 14;
    }
    if (tiers >= 3) {
      out_ += "<rect x=\"" + Num(-w0 * 0.3) + "\" y=\"" + Num(y - 12) + "\" width=\"" +
              Num(w0 * 0.6) + "\" height=\"12\" rx=\"4\" fill=\"url(#plinth)\" stroke=\"" +
              m_.edge + "\" stroke-width=\"2.5\"/>\n";
      y -= 12;
    }
    baseTop_ = y;
    // Gems along the plinth: from trophy 28 on, one more every eight trophies.
    if (n_ >= 28) {
      const int gems = std::min(1 + (n_ - 28) / 8, 5);
      for (int i = 0; i < gems; ++i) {
        const double gx = (gems == 1) ? 0 : -40 + 80.0 * i / (gems - 1);
        if (gems > 1 && std::fabs(gx) < 30) continue;  // leave the plate free
        out_ += "<circle cx=\"" + Num(gx) + "\" cy=\"-13\" r=\"5.5\" fill=\"url(#gem" +
                std::to_string(i % 4) + ")\" stroke=\"#1b1233\" stroke-width=\"1.2\"/>\n";
      }
    }
  }

  void stem() {
    // The height cycles through 26, 30 and 34. Trophy 1 has its base top at -26 and a stem of 26,
    // so its cup starts at -52; trophy 60 gets -52 - 34 = -86.
    const double h = 26 + 4 * (step_ % 3);
    cupBottom_ = baseTop_ - h;
    out_ += "<path d=\"M-9 " + Num(baseTop_) + " L-6 " + Num(cupBottom_) + " L6 " +
            Num(cupBottom_) + " L9 " + Num(baseTop_) + " Z\" fill=\"url(#metal)\" stroke=\"" +
            m_.edge + "\" stroke-width=\"2.5\" " + "stroke-linejoin=\"round\"/>\n";
    // Foot of the stem and a knot halfway up.
    out_ += "<ellipse cx=\"0\" cy=\"" + Num(baseTop_ - 3) +
            "\" rx=\"22\" ry=\"6\" fill=\"url(#metal)\" stroke=\"" + m_.edge +
            "\" stroke-width=\"2.5\"/>\n";
    // The knot sits at the mean of the two ends, so it follows any change in stem height.
    out_ += "<ellipse cx=\"0\" cy=\"" + Num((baseTop_ + cupBottom_) / 2) + "\" rx=\"" +
            Num(n_ >= 20 ? 13 : 10) + "\" ry=\"6\" fill=\"url(#metal)\" stroke=\"" + m_.edge +
            "\" stroke-width=\"2\"/>\n";
  }

  // Cup outline for the four silhouettes that take turns.
  void cupShape(double& half, double& height, std::string& d) const {
    // Neighbouring trophies differ in outline because the shape changes with each number. half is
    // the half width at the rim and height the distance from cup bottom to rim. Each outline runs
    // from the left rim through (0, b) to the right rim, and stem() must have set cupBottom_
    // first.
    const int shape = (n_ - 1) % 4;
    const double b = cupBottom_;
    switch (shape) {
      case 0:  // classic bowl
        half = 52, height = 82;
        d = "M" + Num(-half) + " " + Num(b - height) + " C" + Num(-half) + " " + Num(b - 24) +
            " -24 " + Num(b) + " 0 " + Num(b) + " C24 " + Num(b) + " " + Num(half) + " " +
            Num(b - 24) + " " + Num(half) + " " + Num(b - height) + " Z";
        break;
      case 1:  // tall goblet
        half = 42, height = 98;
        d = "M" + Num(-half) + " " + Num(b - height) + " L" + Num(-half + 6) + " " + Num(b - 44) +
            " Q-18 " + Num(b) + " 0 " + Num(b) + " Q18 " + Num(b) + " " + Num(half - 6) + " " +
            Num(b - 44) + " L" + Num(half) + " " + Num(b - height) + " Z";
        break;
      case 2:  // wide chalice
        half = 62, height = 66;
        d = "M" + Num(-half) + " " + Num(b - height) + " Q" + Num(-half + 4) + " " + Num(b - 6) +
            " 0 " + Num(b) + " Q" + Num(half - 4) + " " + Num(b - 6) + " " + Num(half) + " " +
            Num(b - height) + " Z";
        break;
      default:  // urn with bulging sides
        // The sides bulge past the rim, but less than the control points suggest: those lie at 74,
        // while the curve itself gets to about 52.
        half = 40, height = 92;
        d = "M" + Num(-half) + " " + Num(b - height) + " C" + Num(-half - 34) + " " + Num(b - 52) +
            " -26 " + Num(b) + " 0 " + Num(b) + " C26 " + Num(b) + " " + Num(half + 34) + " " +
            Num(b - 52) + " " + Num(half) + " " + Num(b - height) + " Z";
        break;
    }
  }

  void handles() {
    if (n_ < 3) return;
    double half = 0, height = 0;
    std::string d;
    cupShape(half, height, d);
    // Works out the rim height itself, because cup() runs later and cupTop_ is not set yet.
    const double top = cupBottom_ - height;
    const double w = n_ >= 24 ? 9 : 7;
    for (int side = -1; side <= 1; side += 2) {
      // Both ends lie inside the cup's outline, so the cup painted afterwards covers the joins.
      // The upper end starts 14 below the rim and the lower one stops 12 above the cup's bottom.
      const double x0 = side * (half - 4), y0 = top + 14;
      const double x1 = side * (half * 0.55), y1 = cupBottom_ - 12;
      const double reach = side * (half + 26 + 6 * (tier_ >= 3));
      // The same curve is stroked twice, first in the edge colour and 4 wider, then in the middle
      // tone. What shows of the first stroke is an outline 2 wide on each side.
      out_ += "<path d=\"M" + Num(x0) + " " + Num(y0) + " C" + Num(reach) + " " + Num(y0 - 6) +
              " " + Num(reach) + " " + Num(y1 - 10) + " " + Num(x1) + " " + Num(y1) +
              "\" fill=\"none\" stroke=\"" + m_.edge + "\" stroke-width=\"" + Num(w + 4) +
              "\" stroke-linecap=\"round\"/>\n";
      out_ += "<path d=\"M" + Num(x0) + " " + Num(y0) + " C" + Num(reach) + " " + Num(y0 - 6) +
              " " + Num(reach) + " " + Num(y1 - 10) + " " + Num(x1) + " " + Num(y1) +
              "\" fill=\"none\" stroke=\"" + m_.mid + "\" stroke-width=\"" + Num(w) +
              "\" stroke-linecap=\"round\"/>\n";
      // Scrolls at the handle ends of the grander trophies.
      if (n_ >= 40)
        out_ += "<circle cx=\"" + Num(reach - side * 3) + "\" cy=\"" + Num((y0 + y1) / 2 - 4) +
                "\" r=\"6\" fill=\"" + m_.light + "\" stroke=\"" + m_.edge +
                "\" stroke-width=\"2\"/>\n";
    }
  }

  void cup() {
    double half = 0, height = 0;
    std::string d;
    cupShape(half, height, d);
    // Kept for emblem() and top(), which place themselves by the rim.
    cupTop_ = cupBottom_ - height;
    cupHalf_ = half;
    out_ += "<path d=\"" + d + "\" fill=\"url(#metal)\" fill-opacity=\"" + Fixed(m_.opacity, 2) +
            "\" stroke=\"" + m_.edge + "\" stroke-width=\"3.5\" stroke-linejoin=\"round\"/>\n";
    // Facets on crystal, a shine stripe on metal.
    if (tier_ == 4) {
      // Five lines fan in from the rim towards the bottom. With a half width of 52 the outer ones
      // go from 37.4 either side at the top to 12 at the bottom.
      for (int i = -2; i <= 2; ++i)
        out_ += "<path d=\"M" + Num(i * half * 0.36) + " " + Num(cupTop_ + 2) + " L" + Num(i * 6) +
                " " + Num(cupBottom_ - 4) +
                "\" stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"2\"/>\n";
    }
    // Drawn for all five materials, so on crystal it lies over the facets.
    out_ += "<path d=\"M" + Num(-half * 0.55) + " " + Num(cupTop_ + 12) + " Q" + Num(-half * 0.6) +
            " " + Num(cupBottom_ - height * 0.35) + " " + Num(-half * 0.2) + " " +
            Num(cupBottom_ - 10) +
            "\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.55\" stroke-width=\"5\" "
            "stroke-linecap=\"round\"/>\n";
    // The rim.
    out_ += "<ellipse cx=\"0\" cy=\"" + Num(cupTop_) + "\" rx=\"" + Num(half + 2) + "\" ry=\"" +
            Num(7 + tier_) + "\" fill=\"" + m_.light + "\" stroke=\"" + m_.edge +
            "\" stroke-width=\"3\"/>\n";
    // A smaller dark ellipse, one unit lower, reads as the opening of the cup and leaves a light
    // ring around it as the lip.
    out_ += "<ellipse cx=\"0\" cy=\"" + Num(cupTop_ + 1) + "\" rx=\"" + Num(half - 8) + "\" ry=\"" +
            Num(3 + tier_ * 0.6) + "\" fill=\"" + m_.dark + "\"/>\n";
    // A band of beads around the cup from trophy 18 on.
    if (n_ >= 18) {
      const double by = cupTop_ + height * 0.28;
      // Grows from 5 beads at trophy 18 to 10 at 60. It never drops to 1, so the division by beads
      // - 1 below is defined. The beads are spread evenly over 0.736 of the half width on either
      // side.
      const int beads = 5 + (n_ - 18) / 8;
      for (int i = 0; i < beads; ++i) {
        const double u = -0.8 + 1.6 * i / (beads - 1);
        out_ += "<circle cx=\"" + Num(u * half * 0.92) + "\" cy=\"" + Num(by) +
                "\" r=\"2.6\" fill=\"" + m_.light + "\" stroke=\"" + m_.edge +
                "\" stroke-width=\"1\"/>\n";
      }
    }
  }

  void emblem() {
    if (n_ < 5) return;
    const double cy = cupTop_ + (cupBottom_ - cupTop_) * 0.55;
    const double r = 13 + 0.18 * n_;
    // The usual star colour equals the middle tone of gold, so gold trophies take a paler fill to
    // set the star apart from the cup.
    const char* fill = tier_ == 2 ? "#fff7d6" : "#fdd365";
    out_ += "<path d=\"" + StarPath(0, cy, r) + "\" fill=\"" + fill + "\" stroke=\"" + m_.edge +
            "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n";
    if (n_ >= 16)
      out_ += "<circle cx=\"0\" cy=\"" + Num(cy + 0.5) + "\" r=\"" + Num(r * 0.3) +
              "\" fill=\"url(#gem" + std::to_string(tier_ % 4) + ")\"/>\n";
  }

  void top() {
    if (n_ < 20) return;
    // The rim's half height is 7 + tier_, so the lid's lower edge, at y + 2, stays 3 inside the
    // rim's top whatever the material.
    double y = cupTop_ - 6 - tier_;
    // A low dome lid with a ball on top.
    out_ += "<path d=\"M" + Num(-cupHalf_ * 0.7) + " " + Num(y + 2) + " Q0 " + Num(y - 34) + " " +
            Num(cupHalf_ * 0.7) + " " + Num(y + 2) + " Z\" fill=\"url(#metal)\" stroke=\"" +
            m_.edge + "\" stroke-width=\"3\"/>\n";
    // Moves y to the peak of the dome. A quadratic curve with its ends at y + 2 and its control
    // point at y - 34 rises only halfway to that point, which is y - 16.
    y -= 16;
    if (n_ < 36) {
      out_ += "<circle cx=\"0\" cy=\"" + Num(y - 6) + "\" r=\"8\" fill=\"" + m_.light +
              "\" stroke=\"" + m_.edge + "\" stroke-width=\"2.5\"/>\n";
      return;
    }
    // A crown with gem-tipped points.
    const int points = n_ >= 48 ? 7 : 5;
    const double w = 30 + (n_ - 36) * 0.6, h = 24 + (n_ - 36) * 0.5;
    std::string d = "M" + Num(-w) + " " + Num(y);
    for (int i = 0; i < points; ++i) {
      // Cuts the width into equal slices with a tip at the middle of each and a notch at its end.
      // For trophy 36 the half width is 30 and there are 5 slices of 12, so the tips stand at -24,
      // -12, 0, 12 and 24. The gem loop below repeats this formula to land on the tips.
      const double xa = -w + 2 * w * (i + 0.5) / points;
      const double xb = -w + 2 * w * (i + 1.0) / points;
      d += " L" + Num(xa) + " " + Num(y - h) + " L" + Num(xb) + " " + Num(y - h * 0.45);
    }
    d += " L" + Num(w) + " " + Num(y) + " Z";
    out_ +=
        "<path d=\"" + d +
        "\" fill=\"#fdd365\" stroke=\"#6f4a06\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>\n";
    for (int i = 0; i < points; ++i) {
      const double xa = -w + 2 * w * (i + 0.5) / points;
      out_ += "<circle cx=\"" + Num(xa) + "\" cy=\"" + Num(y - h) + "\" r=\"4\" fill=\"url(#gem" +
              std::to_string(i % 4) + ")\" stroke=\"#6f4a06\" stroke-width=\"1\"/>\n";
    }
    // The last trophies carry a star above the crown.
    if (n_ >= 50)
      out_ +=
          "<path d=\"" + StarPath(0, y - h - 20, 14 + (n_ - 50) * 0.8) +
          "\" fill=\"#fff7d6\" stroke=\"#c4891c\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n";
  }

  void sparkles() {
    if (n_ < 54) return;
    // Trophy 54 gets 2 sparkles and trophy 60 gets 8, using up the table; the loop's second test
    // keeps a larger count from reading past it. Being part of the body, sparkles also count when
    // the picture is centred.
    const int count = 2 + (n_ - 54);
    static const double spots[8][2] = {{-92, -170}, {88, -150}, {-70, -60},   {96, -70},
                                       {-40, -226}, {52, -220}, {-108, -118}, {110, -112}};
    for (int i = 0; i < count && i < 8; ++i)
      out_ += "<path d=\"" + StarPath(spots[i][0], spots[i][1], 9 + (i % 3) * 2, 0.28, 4) +
              "\" fill=\"#ffffff\" fill-opacity=\"0.9\"/>\n";
  }

  int n_, tier_, step_;
  const Material& m_;
  std::string out_;
  // Heights and half width in the plinth's coordinates, meaningful only once the method that sets
  // each has run.
  double baseTop_ = 0, cupBottom_ = 0, cupTop_ = 0, cupHalf_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // The argument count is tested first, so argv[1] is read only when it exists. Asking for help
  // prints to standard output with status 0; a wrong count prints the same text to standard error
  // with status 2.
  if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fprintf(argc != 2 ? stderr : stdout,
                 "usage: trailmaze-trophies OUT_DIR\n"
                 "Writes trophy_1.svg .. trophy_%d.svg into OUT_DIR.\n",
                 kCount);
    return argc != 2 ? 2 : 0;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  // Passing ec keeps this call from throwing. Its value is not read: the directory test below
  // decides, so a folder that already exists is accepted.
  std::filesystem::create_directories(out, ec);
  if (!std::filesystem::is_directory(out)) {
    std::fprintf(stderr, "trailmaze-trophies: cannot create the folder %s\n", out.c_str());
    return 1;
  }
  for (int n = 1; n <= kCount; ++n) {
    const std::filesystem::path path = out / ("trophy_" + std::to_string(n) + ".svg");
    // Binary mode avoids newline translation, which keeps the bytes the same across platforms. A
    // file of the same name is overwritten.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << Trophy(n).svg();
    // Also catches a file that could not be opened, since writing to a failed stream leaves it
    // failed. The run stops at the first such failure and the pictures already written stay in
    // place.
    if (!f) {
      std::fprintf(stderr, "trailmaze-trophies: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  std::printf("wrote %d trophies to %s\n", kCount, out.c_str());
  return 0;
}
