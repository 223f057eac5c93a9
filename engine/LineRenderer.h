#pragma once
// A polyline with a width that runs from startWidth to endWidth and a colour
// gradient along its length. Points are in world space, or in the object's
// local space when useWorldSpace is false.

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

struct GradientKey {
    Color color;
    float time = 0.0f;  // 0 at the start of the line, 1 at its end
};

struct Gradient {
    std::vector<GradientKey> keys{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    [[nodiscard]] Color Evaluate(float t) const;
};

class LineRenderer : public Component {
public:
    LineRenderer() : Component(Role::LineRenderer) {}
    std::vector<Vector3> positions;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Gradient colorGradient;
    bool useWorldSpace = true;
    int sortingOrder = 0;

    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    [[nodiscard]] int positionCount() const { return static_cast<int>(positions.size()); }
    void SetColors(Color start, Color end) { colorGradient.keys = {{start, 0.0f}, {end, 1.0f}}; }
    // The i-th point in world space.
    [[nodiscard]] Vector3 WorldPosition(int i) const;
};

}  // namespace engine
