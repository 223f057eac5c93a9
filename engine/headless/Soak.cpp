/*
 * Makes up random play as lines of the script language. Next rolls once to pick a kind of action,
 * and a helper fills in its details from the screen, the buttons or the board as they are at that
 * moment. An action that finds nothing to work on falls back: Stroke to TapButton, TapButton to
 * Wait, which needs nothing. All choices draw from the one rng_, so adding, removing or reordering
 * a draw changes everything a seed plays afterwards.
 */
#include "engine/headless/Soak.h"

#include <algorithm>
#include <optional>

#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/GameHooks.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {

// The casts drop the fraction: 540.7 becomes 540.
std::string At(Vector2 p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); }

// A board cell on screen, if a board is open; tries a few guesses of its size.
std::optional<std::pair<int, int>> SomeCell(std::mt19937_64& rng) {
    const GameHooks::CellPoint& hook = GameHooks::cellPoint();
    if (!hook) return std::nullopt;
    // Large sizes come first so that the far cells of a big board can be hit. On a 10 x 10 board a
    // guess of (12, 3) misses, and a smaller range gets its turn. Four misses give nullopt even
    // with a board open.
    for (int side : {20, 15, 10, 5}) {
        std::uniform_int_distribution<int> d(0, side - 1);
        const int x = d(rng);
        const int y = d(rng);
        if (hook(x, y)) return std::make_pair(x, y);
    }
    return std::nullopt;
}

}  // namespace

// The early 0 keeps the distribution from getting an upper bound below its lower one when n is 0
// or less.
int Soak::Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
bool Soak::Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }

std::vector<std::string> Soak::Next() {
    const Device& device = Device::Main();
    auto somewhere = [&] {
        return std::to_string(Below(device.screenWidth())) + " " + std::to_string(Below(device.screenHeight()));
    };
    // The limits below are running totals out of 100: a button tap takes 0 to 37, so 38 %, and a
    // stroke 38 to 55, so 18 %. Widening one range narrows the next.
    const int roll = Below(100);
    if (roll < 38) return TapButton();
    if (roll < 56) return Stroke();
    if (roll < 64) return PadKey();
    if (roll < 68) return {"key press back"};
    if (roll < 76) return Wait();
    if (roll < 79) return {"tap " + somewhere()};
    if (roll < 86) return Swipe();
    if (roll < 88) return Pinch();
    if (roll < 94) return {"wheel " + std::to_string(Below(21) - 10) + " " + somewhere()};
    // The resume belongs to the same action, so the app is not left paused for the next one.
    if (roll < 97) return {"pause", "wait " + std::to_string(1 + Below(30)), "resume"};
    return {Chance(0.5) ? "key press ctrl+z" : "key press ctrl+y"};
}

std::vector<std::string> Soak::Swipe() {
    // A drag across the screen, as pages and scroll views are turned.
    const Device& device = Device::Main();
    const int w = device.screenWidth();
    const int h = device.screenHeight();
    int x = Below(w);
    int y = Below(h);
    const bool across = Chance(0.5);
    // 40 to 199 pixels a move, either way. Near an edge the clamp holds the touch on screen: at
    // width 1080, x = 1000 with step 100 moves to 1079 and stays there.
    const int step = (Chance(0.5) ? 1 : -1) * (40 + Below(160));
    std::vector<std::string> lines{"down 0 " + std::to_string(x) + " " + std::to_string(y)};
    for (int i = 0; i < 4; ++i) {
        (across ? x : y) += step;
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        lines.push_back("move 0 " + std::to_string(x) + " " + std::to_string(y));
    }
    lines.push_back("up 0 " + std::to_string(x) + " " + std::to_string(y));
    return lines;
}

std::vector<std::string> Soak::TapButton() {
    std::vector<Vector2> centres;
    for (Button* button : Object::FindObjectsOfType<Button>()) {
        if (!button->interactable() || !button->enabled()) continue;
        RectTransform* rect = button->gameObject()->rectTransform();
        if (rect == nullptr) continue;
        const Rect r = rect->ScreenRect();
        if (r.width <= 0.0f || r.height <= 0.0f) continue;
        centres.push_back(r.center());
    }
    if (centres.empty()) return Wait();
    // Sorted, so the choice does not hang on the order objects were found in.
    std::sort(centres.begin(), centres.end(), [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return {"tap " + At(centres[static_cast<std::size_t>(Below(static_cast<int>(centres.size())))])};
}

std::vector<std::string> Soak::Stroke() {
    const auto start = SomeCell(rng_);
    if (!start) return TapButton();
    auto [x, y] = *start;
    // Screen points, found now: the board may be gone by the stroke's later
    // frames (a change of screen that was already under way), and a point stays
    // a point where a cell would no longer be found.
    const GameHooks::CellPoint& hook = GameHooks::cellPoint();
    std::vector<std::string> lines;
    // Safe to dereference: SomeCell has just found this same cell, and no frame has run since.
    Vector2 at = *hook(x, y);
    lines.push_back("down 0 " + At(at));
    const bool alongRow = Chance(0.5);
    const int steps = 1 + Below(8);
    const int dir = Chance(0.5) ? 1 : -1;
    for (int i = 0; i < steps; ++i) {
        const int nx = alongRow ? x + dir : x;
        const int ny = alongRow ? y : y + dir;
        const std::optional<Vector2> next = hook(nx, ny);
        // The stroke ends at the last cell found, where the touch is lifted. If the first
        // neighbour is missing, only a down and an up on the start cell remain.
        if (!next) break;
        x = nx;
        y = ny;
        at = *next;
        lines.push_back("move 0 " + At(at));
    }
    lines.push_back("up 0 " + At(at));
    return lines;
}

std::vector<std::string> Soak::Pinch() {
    const Device& device = Device::Main();
    const int cx = device.screenWidth() / 2;
    const int cy = device.screenHeight() / 2;
    const int from = 60 + Below(200);
    const int to = 60 + Below(300);
    // Both touches share a frame through " ; ". With centre (540, 960), from 100 and to 200, they
    // go down at x 440 and 640, pass 390 and 690, and lift at 340 and 740.
    auto pair = [&](const char* verb, int d) {
        return std::string(verb) + " 0 " + std::to_string(cx - d) + " " + std::to_string(cy) + " ; " + verb + " 1 " +
               std::to_string(cx + d) + " " + std::to_string(cy);
    };
    return {pair("down", from), pair("move", (from + to) / 2), pair("move", to), pair("up", to)};
}

std::vector<std::string> Soak::PadKey() {
    static const char* const kKeys[] = {"left", "right", "up", "down", "z", "x", "space", "enter"};
    const std::string key = kKeys[Below(8)];
    // Held for 20 to 59 frames, and released within the same action so that no key stays down.
    if (Chance(0.15)) return {"key down " + key, "wait " + std::to_string(20 + Below(40)), "key up " + key};
    return {"key press " + key};
}

std::vector<std::string> Soak::Wait() {
    if (Chance(0.3)) return {"wait " + std::to_string(1 + Below(4)) + "s"};
    return {"wait " + std::to_string(1 + Below(60))};
}

}  // namespace engine
