/*
 * A single coroutine drives the effect: each frame it turns elapsed time into t from 0 to 1 and
 * sets every child's position and alpha from t alone.
 */
#include "services/PaticleBurst.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "services/ExpansionMethod.h"

namespace game {

void PaticleBurst::Start() { StartCoroutine(Spread()); }

engine::Task PaticleBurst::Spread() {
    double elapsed = 0.0;
    for (;;) {
        const float t = static_cast<float>(std::min(1.0, elapsed / lifeTime));
        const auto& children = transform()->children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Six children lie 60 degrees apart; with distance 90, child 1 ends near (45, 77.9).
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                static_cast<float>(children.size());
            if (auto* rect = dynamic_cast<engine::RectTransform*>(children[i])) {
                rect->SetAnchoredPosition({std::cos(angle) * distance * t, std::sin(angle) * distance * t});
            }
            if (auto* image = children[i]->gameObject()->GetComponent<engine::Image>()) {
                ExpansionMethod::SetAlpha(image, 1.0f - t);
            }
        }
        // Tested after the drawing, so the last pass runs with t at exactly 1 and leaves the
        // children at full distance and alpha 0.
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

}  // namespace game
