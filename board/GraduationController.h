#pragma once
// The position marks of one clue strip: a small number at every fifth row or
// column boundary inside the board.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace game {

class GraduationController : public engine::Component {
public:
    static constexpr float START_POS = 12.5f;

    const engine::Template* pf_graduation = nullptr;  // a UI text; without one, plain texts are made
    std::vector<engine::Transform*> _childTransforms;

    void AddGraduation(engine::Vector2 localPos, const std::string& text);
    void SetChildsScale(engine::Vector3 scale);
};

}  // namespace game
