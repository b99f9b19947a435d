#pragma once
// The schematic opened from the sequence editor with "View Switches", and the operator's hands on
// it: ports pressed, dragged and dropped with the mouse, labels typed, the sequence saved and
// recalled through the save/recall dialog.
#include "EditorFixture.h"
#include "SwitchView.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QString>

namespace seqtest {

class SchematicTest : public EditorTest {
public:
    // Opens the editor for a box of `kind` whose relays stand as `stateWord` (bit 0 = "A"), puts
    // `lines` and `labels` into the store, and ticks "View Switches". A test that opens the editor
    // more than once opens it in the demonstration after the first time (the USB box stays open).
    QPointer<SwitchView> openSchematic(int16_t kind, uint16_t stateWord = 0, const QStringList &lines = {},
                                       const QStringList &labels = {}, Road road = Road::Usb);
    SwitchView *view() const;

    // Where a port ("AJ1") is on the view, in the view's pixels.
    QPoint at(const QString &portId) const;
    void press(const QString &portId, Qt::MouseButton button = Qt::LeftButton);
    // Left press on a port, a move halfway, release at a point or on another port.
    void drag(const QString &from, QPoint to);
    void drag(const QString &from, const QString &to);
    // A click that does not move: press and release on the port.
    void click(const QString &portId, Qt::MouseButton button = Qt::LeftButton);
    using EditorTest::click;
    void typeLabel(int box, const QString &text);

    QColor boxColor(int box) const;
    bool boxShown(int box) const;

    // Saves the sequence in `slot` under `name`; recalls slot `slot`.
    void saveTo(int slot, const QString &name);
    void recallFrom(int slot);
};

} // namespace seqtest
