/*
 * Keeps effect templates by name and copies one on request. Awake fills the name table from the
 * wired list, or from a heart effect built in code when that list is empty, and CreatePaticle
 * looks names up there. BuildHearts only lays out the images; the PaticleBurst on their parent
 * moves them.
 */
#include "services/PaticleMgr.h"

#include <string>

#include "engine/PictureLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "services/PaticleBurst.h"

namespace game {
namespace {

// The game's heart effect: a few hearts that spread from the centre and fade.
engine::GameObject* BuildHearts(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateUI(PaticleMgr::HEART_PATICLE, parent);
    root->rectTransform()->Place({0.5f, 0.5f}, {}, {0.0f, 0.0f});
    std::shared_ptr<engine::Sprite> sprite;
    if (auto texture = engine::PictureLoader::Load("Textures/UI/particle_heart")) {
        sprite = engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())));
    }
    for (int i = 0; i < PaticleBurst::kCount; ++i) {
        engine::GameObject* heart = engine::GameObject::CreateUI("Heart", root->transform());
        heart->rectTransform()->Place({0.5f, 0.5f}, {}, {32.0f, 30.0f});
        auto* image = heart->AddComponent<engine::Image>();
        image->sprite = sprite;
        // White leaves the picture's own colours; without a picture a flat red stands in.
        image->color = sprite ? engine::Color::white() : engine::Color::FromBytes(0xE0, 0x67, 0x5C);
        // Hearts catch no touches, so controls beneath them can still be pressed.
        image->raycastTarget = false;
    }
    root->AddComponent<PaticleBurst>();
    return root;
}

}  // namespace

void PaticleMgr::Awake() {
    // A duplicate's object is already being destroyed, so it must not set up templates.
    if (!InstanceCheck()) return;
    if (_paticles.empty()) {
        engine::Engine& engine = engine::Engine::Current();
        const engine::Template* hearts = engine.FindTemplate(HEART_PATICLE);
        // Registered only when the engine does not yet hold a template of this name.
        if (hearts == nullptr) hearts = &engine.RegisterTemplate(HEART_PATICLE, &BuildHearts);
        _paticles.push_back(hearts);
    }
    for (const engine::Template* paticle : _paticles) {
        // Skipping nulls lets CreatePaticle dereference whatever it finds. Of two templates with
        // the same name, the later one wins.
        if (paticle != nullptr) dic_paticles[paticle->name()] = paticle;
    }
}

engine::GameObject* PaticleMgr::CreatePaticle(std::string_view name, engine::Transform* parent) {
    auto it = dic_paticles.find(name);
    if (it == dic_paticles.end()) {
        engine::Log::Warning("PaticleMgr: no effect named " + std::string(name));
        return nullptr;
    }
    return engine::Object::Instantiate(*it->second, parent);
}

}  // namespace game
