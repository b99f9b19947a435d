#pragma once
// The small label boxes of the schematic's free ports: 400 x 285 twips, text centred, at most
// three characters, a thin border, and a back colour that shows the signal path of the port.
#include <QColor>

class QLineEdit;
class QWidget;

QLineEdit *MakeLabelBox(QWidget *view, int index);
void SetLabelBoxColor(QLineEdit *box, const QColor &color);
QColor LabelBoxColor(const QLineEdit &box);
