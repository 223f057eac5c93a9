#pragma once
// The full-screen covers that hide scene changes: a black one and a white one
// on an overlay above every screen. Fading out brings a cover up from
// transparent to opaque (the screen is hidden) and leaves it up; fading in takes
// it from opaque to transparent and then switches it off. While a cover is shown
// it catches every touch, so nothing under it is pressed.
//
// A new fade on a cover replaces the one running on that cover (two fades
// writing one cover would switch it off while a change waits behind it); the
// two covers do not touch each other. IsFading is true while either runs.

#include <array>

#include "engine/Coroutine.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "engine/Task.h"
#include "services/MonoSingleton.h"

namespace game {

class FadeMgr : public MonoSingleton<FadeMgr> {
public:
    // Above the settings canvas (50) and every screen.
    static constexpr int kSortingOrder = 100;

    // The covers; made under the manager's own object when the scene wires none.
    engine::Image* _image = nullptr;       // black
    engine::Image* _whiteImage = nullptr;  // white

    // Starts FadeIn (isFadeIn: the screen becomes visible) or FadeOut on the white
    // cover when whiteFade, else on the black one, over lerpTime seconds.
    void Fade(bool isFadeIn, float lerpTime, bool whiteFade);
    // Brings the cover up over lerpTime, then starts taking it away over lerpTime
    // and ends without waiting for that. The caller runs it on itself.
    engine::Task FadeInOut(float lerpTime, bool whiteFade);

    // The two fades themselves, run by Fade on this object.
    engine::Task FadeOut(float lerpTime, engine::Image* image);
    engine::Task FadeIn(float lerpTime, engine::Image* image);

    [[nodiscard]] bool IsFading() const;
    [[nodiscard]] static FadeMgr* Existing() { return instance.get(); }
    // {"black": alpha or null when off, "white": the same, "fading": bool}.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MakeCovers();
    [[nodiscard]] int CoverIndex(const engine::Image* image) const { return image == _whiteImage ? 1 : 0; }

    std::array<engine::Coroutine, 2> fades_{};  // black, white
    bool ready_ = false;
};

}  // namespace game
