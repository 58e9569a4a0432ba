// The game's side-by-side centring: a picture and a text, or two texts, as one line within their parent.
#pragma once

#include "ui/layout/UICenterHelper.h"

namespace Brindlecote::Game::UICenterHelper {

inline void CenterImageWithText(Tovane::Image& image, Tovane::Text& text, float offset) {
  Tovane::UICenterHelper::CenterImageWithText(image, text, offset);
}

// The first text's centre and the second's left edge, with `offset` between them.
inline void CenterTextWithText(Tovane::Text& first, Tovane::Text& second, float offset) {
  Tovane::UICenterHelper::CenterSideBySide(first.GetNode(), first.PreferredSize().x, second.GetNode(),
                                           second.PreferredSize().x, offset);
}

}  // namespace Brindlecote::Game::UICenterHelper
