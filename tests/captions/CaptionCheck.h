#pragma once
// Whether a window's captions can be read as it is laid out: every label, button, check box,
// option button, frame title, combo box text and table header fits its control with the
// control's own font (and the style's indicator and margins), no two captions are painted over
// each other or hidden under another control, no frame's or shape's edge runs through a caption
// or a bordered label, no control lies across a frame's title, and no control lies outside its
// window.
// Text that custom widgets paint themselves (figures, schematics) is not looked at.
#include <QString>

#include <vector>

class QWidget;

namespace captioncheck {

enum class Fault {
    TooSmall,       // the text needs more room than its control gives it
    Overlap,        // two captions are painted over each other
    Covered,        // a caption lies under an opaque control painted after it
    CutByContainer, // a caption runs past the frame or panel that holds it
    CrossedByEdge,  // a frame's or shape's edge runs through a caption (seen through or not)
    CrossesTitle,   // a control lies across a frame's title
    OutsideWindow,  // a control lies (partly) outside its window
};
const char *FaultName(Fault fault);

struct Finding {
    Fault fault;
    QString detail; // the control(s), the text, what it has and what it needs
};

// Every finding for the window as it is shown now.
std::vector<Finding> CheckWindow(QWidget &window);

} // namespace captioncheck
