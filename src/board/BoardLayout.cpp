#include "board/BoardLayout.h"

#include <charconv>
#include <cmath>

#include "board/MazeGeometry.h"

int64_t PosSet::Key(RingPos p) {
    // Angles are multiples of 2.8125 on the shipped boards; rounding to a
    // hundred-thousandth keeps the 0.00001 equality.
    return (int64_t(p.radius) << 40) ^ int64_t(std::llround(double(p.angle) * 100000.0));
}

namespace BoardLayout {

std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

namespace {
uint8_t Bit(Wall w) { return static_cast<uint8_t>(1u << static_cast<int>(w)); }
}  // namespace

BoardSpec Grid(int columns, int rows, const OpenWalls& open, float cellSize) {
    if (rows <= 3) rows = 4;
    if (columns <= 3) columns = 4;
    BoardSpec b;
    b.columns = columns;
    b.rows = rows;
    b.cells.reserve(static_cast<size_t>(columns * rows));
    float x0 = cellSize * 0.5f - cellSize * (static_cast<float>(columns) * 0.5f);
    float y0 = cellSize * 0.5f - cellSize * (static_cast<float>(rows) * 0.5f);
    for (int i = 1; i <= columns; ++i) {
        for (int j = 1; j <= rows; ++j) {
            CellSpec c;
            c.kind = CellKind::Grid;
            c.x = i;
            c.y = j;
            c.position = {x0 + static_cast<float>(i - 1) * cellSize, y0 + static_cast<float>(j - 1) * cellSize};
            c.name = "Cell - X:" + std::to_string(i) + " Y:" + std::to_string(j);
            GridPos p{i, j};
            if (open.left.Has(p)) c.openMask |= Bit(Wall::L);
            if (open.right.Has(p)) c.openMask |= Bit(Wall::R);
            if (open.top.Has(p)) c.openMask |= Bit(Wall::T);
            if (open.bottom.Has(p)) c.openMask |= Bit(Wall::B);
            b.cells.push_back(std::move(c));
        }
    }
    return b;
}

BoardSpec Hex(int size, const OpenWalls& open, float scale) {
    BoardSpec b;
    int mazeColumns = size / 2 + 1;
    int mazeRows = size;
    float cellWidth = scale * 1.3333334f;
    float cellHeight = scale * 1.15f;
    float x0 = cellWidth * 0.5f - cellWidth * (static_cast<float>(mazeColumns + 1) * 0.5f);
    float y0 = cellHeight * 0.5f - cellHeight * (static_cast<float>(mazeRows) * 0.5f);
    int half = mazeRows / 2;
    int rowLength = mazeColumns - 1;
    for (int i = 0; i < mazeRows; ++i) {
        int shift;
        if (i > half) {
            rowLength -= 1;
            shift = mazeRows - i - 2;
        } else {
            rowLength += 1;
            shift = i - 1;
        }
        float startX = x0 + static_cast<float>(shift) * (-0.6666667f);
        float rowY = y0 + static_cast<float>(i) * cellHeight;
        for (int j = 0; j < rowLength; ++j) {
            CellSpec c;
            c.kind = CellKind::Hex;
            c.x = j;
            c.y = i;
            c.position = {startX + static_cast<float>(j) * cellWidth, rowY};
            c.name = "(" + std::to_string(j) + ", " + std::to_string(i) + ")";
            GridPos p{j, i};
            if (open.left.Has(p)) c.openMask |= Bit(Wall::L);
            if (open.right.Has(p)) c.openMask |= Bit(Wall::R);
            if (open.topLeft.Has(p)) c.openMask |= Bit(Wall::TL);
            if (open.topRight.Has(p)) c.openMask |= Bit(Wall::TR);
            if (open.bottomLeft.Has(p)) c.openMask |= Bit(Wall::BL);
            if (open.bottomRight.Has(p)) c.openMask |= Bit(Wall::BR);
            b.cells.push_back(std::move(c));
        }
        mazeColumns = rowLength;
    }
    b.columns = mazeColumns;
    b.rows = mazeRows;
    return b;
}

BoardSpec Circular(int size, const OpenWalls& open) {
    BoardSpec b;
    b.columns = size;
    b.rows = size;
    const float radiusUnit = MazeGeometry::kRadiusUnit;
    for (int i = 0; i < size; ++i) {
        float theta = MazeGeometry::IntersectionRadiusAngle(i + 1);
        for (int k = 0; static_cast<float>(k) < 360.0f / theta; ++k) {
            float s = theta * static_cast<float>(k);
            float r = radiusUnit * static_cast<float>(i);
            float alpha = (90.0f - s) / 180.0f * bm::kPi;
            CellSpec c;
            c.kind = CellKind::Circular;
            c.position = {r * std::cos(alpha), r * std::sin(alpha)};
            c.rotationDeg = -s;
            c.radius = static_cast<int>(std::lround((r + 0.3f) / radiusUnit));
            c.radiusUnit = radiusUnit;
            c.angle = s;
            c.thetaUnit = theta;
            c.name = "(" + std::to_string(c.radius) + "," + FloatText(s) + ")/" + FloatText(theta);
            if (c.radius >= 2) {
                RingPos p{c.radius, s};
                if (open.left.Has(p)) c.openMask |= Bit(Wall::L);
                if (open.right.Has(p)) c.openMask |= Bit(Wall::R);
                if (open.top.Has(p)) c.openMask |= Bit(Wall::T);
                if (open.bottom.Has(p)) c.openMask |= Bit(Wall::B);
            }
            if (c.radius < size && c.radius >= 2 &&
                std::fabs(theta - MazeGeometry::IntersectionRadiusAngle(c.radius + 1)) > 1.0f) {
                c.openMask |= Bit(Wall::T);
                c.preCollapseWallT = true;
            }
            b.cells.push_back(std::move(c));
        }
    }
    return b;
}

}  // namespace BoardLayout
