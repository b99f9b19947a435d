/*
 * A fixture that opens the editor for a given box, writes lines and port labels into the sequence
 * store, ticks "View Switches" and then finds the schematic that was loaded. The mouse helpers
 * look up a port's point on the view in twips and convert it to pixels before sending real press,
 * move and release events. Every helper reaches the view through `view()`, so each one acts on
 * whichever schematic is loaded at that moment. Save and recall open the modal save/recall dialog
 * from one of the editor's `Command4` buttons, pick a list slot and press the dialog's own
 * `Command4`.
 */
#include "SchematicFixture.h"

#include "CheckBoxControl.h"
#include "EventWaits.h"
#include "FormRegistry.h"
#include "SaveRecallSeq.h"
#include "SchematicViews.h"
#include "SequenceStore.h"
#include "Twips.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace seqtest {

QPointer<SwitchView> SchematicTest::openSchematic(int16_t kind, uint16_t stateWord, const QStringList &lines,
                                                  const QStringList &labels, Road road)
{
    boxsim::BoxState state;
    // Only the low eight bits reach the box. For example, 0x1FF becomes 0xFF, and bits above 7 are
    // lost.
    state.stateWord = uint8_t(stateWord);
    if (!open(road, kind, state))
        return {};
    // The store numbers lines and ports from 1, so list entry i is written to i + 1.
    for (int i = 0; i < lines.size(); ++i)
        SeqStore().SetLine(i + 1, lines[i]);
    for (int i = 0; i < labels.size(); ++i)
        SeqStore().SetPort(i + 1, labels[i]);
    // The qualified name picks the editor's widget click, not the port-click overload declared in
    // this fixture.
    EditorTest::click(editor()->Check3);
    settle();
    EXPECT_TRUE(editor()->SwitchVisible);
    // A failed `open` returns an empty pointer before reaching this point.
    return SchematicViews::loadedView();
}

SwitchView *SchematicTest::view() const
{
    return SchematicViews::loadedView().data();
}

QPoint SchematicTest::at(const QString &portId) const
{
    // With no view or no such port, a failure is recorded and the point (0, 0) is returned.
    const std::optional<Point> point = view() ? view()->portPoint(portId) : std::nullopt;
    if (!point) {
        ADD_FAILURE() << "no port " << portId.toStdString() << " on the view";
        return {};
    }
    return TwipsToPixels(point->x, point->Y);
}

void SchematicTest::press(const QString &portId, Qt::MouseButton button)
{
    QTest::mousePress(view(), button, {}, at(portId));
}

void SchematicTest::drag(const QString &from, QPoint to)
{
    const QPoint start = at(from);
    QTest::mousePress(view(), Qt::LeftButton, {}, start);
    // The pointer stops halfway before the end point, so the view receives at least one move
    // between press and release.
    QTest::mouseMove(view(), (start + to) / 2);
    QTest::mouseMove(view(), to);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
    settle();
}

void SchematicTest::drag(const QString &from, const QString &to)
{
    drag(from, at(to));
}

void SchematicTest::click(const QString &portId, Qt::MouseButton button)
{
    QTest::mousePress(view(), button, {}, at(portId));
    QTest::mouseRelease(view(), button, {}, at(portId));
    settle();
}

void SchematicTest::typeLabel(int box, const QString &text)
{
    QLineEdit *label = view()->Text2[size_t(box)];
    label->setFocus();
    // Selecting all first makes the typed text replace the label instead of adding to it.
    label->selectAll();
    QTest::keyClicks(label, text);
}

QColor SchematicTest::boxColor(int box) const
{
    // The `Base` role is the box's background, which is where the label colours are set.
    return view()->Text2[size_t(box)]->palette().color(QPalette::Base);
}

bool SchematicTest::boxShown(int box) const
{
    return view()->Text2[size_t(box)]->isVisible();
}

namespace {
// The first callable finds the dialog and reports whether it is showing. The second acts on it, or
// records a failure, then closes it if it is still open. The third clicks editor button `button`:
// 0 for save, 1 for recall.
void WithDialog(UserSeq2 &editor, int button, const std::function<void(SaveRecallSeq &)> &act)
{
    QPointer<SaveRecallSeq> dialog;
    eventwaits::WhileModal(
        [&] {
            dialog = qobject_cast<SaveRecallSeq *>(Forms().loaded(SaveRecallSeq::kName).data());
            return dialog && dialog->isVisible();
        },
        [&] {
            if (dialog && dialog->isVisible())
                act(*dialog);
            else
                ADD_FAILURE() << "the save/recall dialog did not open";
            if (dialog && dialog->isVisible())
                dialog->close();
        },
        [&] { QTest::mouseClick(editor.Command4[size_t(button)], Qt::LeftButton); }, 5000);
}

void ChooseSlot(SaveRecallSeq &dialog, int slot)
{
    // Slots count from 1 and list rows count from 0. Scrolling first brings the item's rectangle
    // into the viewport before its centre is clicked.
    QListWidgetItem *item = dialog.List1->item(slot - 1);
    dialog.List1->scrollToItem(item);
    QTest::mouseClick(dialog.List1->viewport(), Qt::LeftButton, {},
                      dialog.List1->visualItemRect(item).center());
}
} // namespace

void SchematicTest::saveTo(int slot, const QString &name)
{
    WithDialog(*editor(), 0, [&](SaveRecallSeq &dialog) {
        ChooseSlot(dialog, slot);
        // The name is set directly on `Text1`, without typing keys, before the dialog's `Command4`
        // is pressed.
        dialog.Text1->setText(name);
        QTest::mouseClick(dialog.Command4, Qt::LeftButton);
    });
    settle();
}

void SchematicTest::recallFrom(int slot)
{
    WithDialog(*editor(), 1, [&](SaveRecallSeq &dialog) {
        ChooseSlot(dialog, slot);
        QTest::mouseClick(dialog.Command4, Qt::LeftButton);
    });
    settle();
}

} // namespace seqtest
