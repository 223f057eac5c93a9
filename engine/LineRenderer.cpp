/*
 * Samples a line's colour gradient and turns its stored points into world space, working from the
 * public fields as they stand at the call.
 */
#include "engine/LineRenderer.h"

#include "engine/GameObject.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::white();
    if (t <= keys.front().time) return keys.front().color;
    // Keys must be in ascending time order, since the first key at or past t ends the segment.
    // With keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const GradientKey& a = keys[i - 1];
            const GradientKey& b = keys[i];
            float span = b.time - a.time;
            return Color::Lerp(a.color, b.color, span > 0.0f ? (t - a.time) / span : 1.0f);
        }
    }
    return keys.back().color;
}

Vector3 LineRenderer::WorldPosition(int i) const {
    if (i < 0 || i >= positionCount()) return {};
    const Vector3& p = positions[static_cast<std::size_t>(i)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

}  // namespace engine
