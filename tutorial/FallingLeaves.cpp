/*
 * Awake creates the leaves and scatters them over the rectangle, and Update then moves each one
 * down and wraps it. Both go through Place, which turns a leaf's stored state and the shared time_
 * into a position and tilt.
 */
#include "tutorial/FallingLeaves.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"

namespace game {

void FallingLeaves::Awake() {
    const float height = gameObject()->rectTransform() != nullptr ? gameObject()->rectTransform()->rect().height : 1024.0f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::CreateUI("Leaf", transform());
        go->rectTransform()->Place({0.0f, 1.0f}, {}, leafSize);
        auto* image = go->AddComponent<engine::Image>();
        image->sprite = i % 2 == 0 ? leafA : leafB;
        // White leaves a sprite's own colours unchanged; without a sprite the plain image gets a
        // leaf-like tint.
        image->color = image->sprite ? engine::Color::white() : engine::Color::FromBytes(0x9C, 0xB0, 0x7C);
        image->raycastTarget = false;
        Leaf leaf;
        leaf.rect = go->rectTransform();
        // Keeping only the fraction spreads the leaves without random numbers: 0.13, 0.507, 0.884,
        // then 1.261 becomes 0.261.
        leaf.x = std::fmod(0.13f + 0.377f * static_cast<float>(i), 1.0f);
        leaf.y = std::fmod(0.21f + 0.61f * static_cast<float>(i), 1.0f) * height;
        // Four speeds in turn, 0.7 to 1.0, or 49 to 70 units per second at the default speed.
        leaf.speed = 0.7f + 0.1f * static_cast<float>(i % 4);
        leaf.phase = 0.9f * static_cast<float>(i);
        leaves_.push_back(leaf);
        Place(leaves_.back());
    }
}

void FallingLeaves::Update() {
    const float dt = engine::Time::deltaTime();
    time_ += dt;
    const float height = gameObject()->rectTransform() != nullptr ? gameObject()->rectTransform()->rect().height : 1024.0f;
    for (Leaf& leaf : leaves_) {
        leaf.y += speed * leaf.speed * dt;
        // Wraps one leaf height beyond either edge, so the jump does not happen in mid-view.
        if (leaf.y > height + leafSize.y) leaf.y = -leafSize.y;
        Place(leaf);
    }
}

void FallingLeaves::Place(Leaf& leaf) const {
    const float width = gameObject()->rectTransform() != nullptr ? gameObject()->rectTransform()->rect().width : 576.0f;
    const float sway = 26.0f * std::sin(time_ * 1.3f + leaf.phase);
    // y counts downwards from the top, hence the minus sign. Width is read on each call, so leaves
    // follow a resize.
    leaf.rect->SetAnchoredPosition({leaf.x * width + sway, -leaf.y});
    // A different rate from the sway's keeps tilt and sway from moving in step.
    leaf.rect->SetLocalRotationZ(20.0f * std::sin(time_ * 1.7f + leaf.phase));
}

}  // namespace game
