/*
 * Stores the text and its layout settings, raising version_ only on a real change, so setting the
 * same value again leaves a cached layout valid.
 */
#include "engine/Text.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++version_;
}

void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    ++version_;
}

void Text::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    ++version_;
}

void Text::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    ++version_;
}

void Text::SetFace(Face face) {
    if (face == face_) return;
    face_ = face;
    ++version_;
}

void Text::SetLineSpacing(float spacing) {
    // Compared exactly, so even a tiny difference in spacing counts as a change.
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    ++version_;
}

void Text::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    ++version_;
}

}  // namespace engine
