#pragma once
// Turns the raw route points into hint points. Rectangular and hexagonal
// boards get one point per cell of the route; circular boards get points
// that keep to the ring corridors, with arcs along the rings.
#include <vector>

#include "hints/HintBoardView.h"
#include "hints/HintPoint.h"

enum class HintBoardKind { Grid, Hex, Circular };

class HintPointBuilder {
 public:
  explicit HintPointBuilder(HintBoardView& board) : board_(board) {}

  // The whole reduction; the lookup of `board` is used up by it.
  std::vector<HintPoint> Build(HintBoardKind kind, const std::vector<HintPoint>& raw);

  // The steps, open for tests and for the benchmark.
  void CollectCells(const std::vector<HintPoint>& raw, bool useRingCentres);
  void AdjustCircular();
  void BuildArcLine();

  // Segment count of an arc over |aE - aS| on a ring of sector width uS.
  static int ArcSegments(float spanDegrees, float thetaUnit);

  std::vector<HintPoint> candidateHints;
  std::vector<int> candidateCells;

 private:
  enum class Spot { Centre, Left, Right };

  HintPoint PointOf(int cell, Spot spot) const;
  // Cell (radius, angle) with the angle brought into 0..360, or -1.
  int CellAt(int radius, float angle) const;
  // Inserts `cell` at `at` with its point; false when there is no such cell.
  bool InsertCell(size_t at, int cell, Spot spot);
  void CopyBack(size_t k);
  // One visit of the adjustment; true when it inserted or copied back.
  bool AdjustAt(size_t k);
  // How far (degrees, clockwise positive) the points from .. to turn about
  // the centre, and the arc that follows them.
  float RunTurn(size_t from, size_t to) const;
  std::vector<HintPoint> ArcAlongRun(size_t from, size_t to, float radius, int segments) const;

  HintBoardView& board_;
};
