// Room for captions in windows laid out in twips: the plan was made for the English captions,
// and a translation may need more. A caption that would be cut off gets the room it needs;
// with captions that fit (English) nothing moves.
#pragma once

#include <vector>

class QWidget;

namespace tessaron {

// The width a control's caption takes: a label's or check box's whole size, a push button's
// text and margins (not the style's smallest button).
int CaptionWidth(const QWidget& control);

// Controls side by side, left to right: each one whose caption needs more than its width
// is widened by that much (a right-aligned label keeps its text against what follows), and
// every control after it moves right as far. Returns the right edge of the last one, in its
// parent's pixels, so that the caller can widen the window around the row.
int WidenForCaptions(const std::vector<QWidget*>& row);

}  // namespace tessaron
