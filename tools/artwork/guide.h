#pragma once

#include <QImage>

// The help window's guide picture: the real main window with Remaining Balance chosen and its rows filled in, at two
// thirds of its size, with the three steps of a calculation set round it and red lines from each step to the part
// of the window it names. Drawn at the given device pixel ratio (1 or 2); needs a QApplication.
QImage renderGuide(int ratio);
