/*
 * Makes the numbered marks of a strip and keeps their transforms so that they can be rescaled
 * together.
 */
#include "board/GraduationController.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace game {

void GraduationController::AddGraduation(engine::Vector2 localPos, const std::string& text) {
    engine::GameObject* go = pf_graduation != nullptr ? engine::Object::Instantiate(*pf_graduation, transform())
                                                      : engine::GameObject::CreateUI("graduation", transform());
    engine::Text* label = go->GetComponent<engine::Text>();
    // Also covers a template that has no text of its own.
    if (label == nullptr) label = go->AddComponent<engine::Text>();
    label->SetText(text);
    go->transform()->SetLocalPosition(engine::Vector3(localPos.x, localPos.y, 0.0f));
    _childTransforms.push_back(go->transform());
}

void GraduationController::SetChildsScale(engine::Vector3 scale) {
    // The scale is set, not multiplied, so repeated calls do not add up.
    for (engine::Transform* child : _childTransforms) child->SetLocalScale(scale);
}

}  // namespace game
