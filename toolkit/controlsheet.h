#pragma once

#include <QString>

class QWidget;

namespace abacolo {

// Gives a control a style sheet of its own. A control with a style sheet holds Qt's style
// rules for it from the moment the sheet is set (some ten kilobytes a control), so in a window
// not yet polished (not yet shown, grabbed or measured) the sheet waits until the window is:
// a window nobody opens holds nothing for it. The control then is polished with its sheet, as
// if it had always had it.
void setControlStyleSheet(QWidget *control, const QString &sheet);

} // namespace abacolo
