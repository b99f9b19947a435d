#pragma once
// A box's model name and serial number read into a window's labels, judged the same way in every
// window. This folder sits under the device layer, so the window hands in its reader: the routing
// routine (Dev_Read_ModelName, Dev_Read_SN) or, in a window that works one road only, that road's
// driver. A reader gives 0 for no read and anything else for a read.
#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QLabel;

using IdentityReader = std::function<int16_t(std::string &)>;

// The text `read` read; none when the read failed or the box answered only blanks (an SSH query
// that got nothing reads as an empty text, which is no name either).
std::optional<QString> ReadIdentityText(const IdentityReader &read);

// Shows `prefix` and the text `read` read in `label` and returns true; without a text (see
// ReadIdentityText), or when the label went with its window during the read, the label stays as
// it was and the answer is false.
bool ReadIdentityInto(QLabel *label, const IdentityReader &read, const QString &prefix = QString());

// As ReadIdentityInto, but a label without a text read is emptied: the window then shows no
// name rather than one the box may no longer have.
bool ReadIdentityOrNone(QLabel *label, const IdentityReader &read);

// How every window shows the model and serial labels: bordered, centred, 12 pt bold navy, on a
// light blue-to-white gradient from top to bottom that fills whatever box the window gives them.
namespace IdentityLook {
QColor GradientTop();
QColor GradientBottom();
} // namespace IdentityLook
void StyleIdentityLabel(QLabel *label);
