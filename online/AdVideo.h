#pragma once
// The local kit's rewarded "video": a full-screen overlay above every screen
// ("AdVideo") with a little animated cafe scene of our own, a countdown of the
// seconds left, a progress bar and a "CloseButton". It ends once, either when
// its time has run (watched) or at the close button or the back key (closed
// early), tells its owner which, and removes itself. It lives in the scene it was opened in.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(std::string_view name)>;

class AdVideo : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "AdVideo";
    static constexpr int SORTING_ORDER = 950;

    // Opens the overlay for `duration` seconds (or a single frame when quick).
    static AdVideo* Show(float duration, bool quick, int language, const SpriteLoader& loadSprite,
                         std::function<void(bool watched)> onEnd);
    [[nodiscard]] static AdVideo* Current();

    // The close button: ends the video without its reward.
    void Close();
    [[nodiscard]] float elapsed() const { return elapsed_; }
    [[nodiscard]] float duration() const { return duration_; }

protected:
    void Update() override;

private:
    void End(bool watched);
    void Animate();

    float duration_ = 5.0f;
    bool quick_ = false;
    float elapsed_ = 0.0f;
    bool ended_ = false;
    std::function<void(bool)> onEnd_;
    engine::Text* countdown_ = nullptr;
    engine::Image* progress_ = nullptr;
    engine::Transform* cup_ = nullptr;
    std::vector<engine::Image*> sparkles_;
    std::vector<engine::Transform*> leaves_;
};

}  // namespace game
