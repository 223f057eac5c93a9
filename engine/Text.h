#pragma once
// A UI text. Setters bump version() so a renderer can cache the laid-out text.

#include <cstdint>
#include <string>

#include "engine/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    Text() : Graphic(Role::Text) {}
    // Font faces the renderer knows: the CJK face chosen for the language.
    enum class Face { Default, Japanese, Korean };

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    [[nodiscard]] TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    // Wrap lines at the rectangle's width (otherwise lines run past it).
    [[nodiscard]] bool wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    [[nodiscard]] Face face() const { return face_; }
    void SetFace(Face face);
    [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    [[nodiscard]] bool bold() const { return bold_; }
    void SetBold(bool bold);
    [[nodiscard]] std::uint64_t version() const { return version_; }

private:
    std::string text_;
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    Face face_ = Face::Default;
    float lineSpacing_ = 1.0f;
    bool bold_ = false;
    std::uint64_t version_ = 1;
};

}  // namespace engine
