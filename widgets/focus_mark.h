#pragma once
// The mark of the control that has the keyboard's focus, the same on every
// control that draws its own face: a blue ring with a thin white line inside,
// so it reads on the light look's white and yellow as on the dark look's
// black and greys.
class QPainter;
class QRectF;

namespace widgets {

// Draws the ring just inside `area`, with corners of `radius`.
void paintFocusMark(QPainter& painter, const QRectF& area, double radius);

} // namespace widgets
