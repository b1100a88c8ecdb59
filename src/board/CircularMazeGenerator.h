#pragma once
// Turns a circular level into rings of sectors around the centre; the number
// of sectors doubles at fixed rings. Walls and fills are geometry computed
// here from ring and angle.
#include <functional>

#include "board/BoardBuilder.h"
#include "data/CircularMazeData.h"

class CircularMazeGenerator : public BoardBuilder {
public:
    int size = 0;           // rings
    float radius = 0.0f;    // inner edge of the outermost ring
    float radiusUnit = 0.3f;

    void SetCollapse(CircularMazeDataType::Collapse& c);
    CircularMazeDataType::Collapse* collapse() const { return collapse_; }
    void CreateLayout(const std::function<void()>& callback);

private:
    CircularMazeDataType::Collapse* collapse_ = nullptr;
};
