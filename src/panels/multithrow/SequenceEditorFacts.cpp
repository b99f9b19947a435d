/*
 * Reads the model label, outer frame and box kind from the sequence editor window, found by name,
 * and leaves default facts when that window is not loaded.
 */
#include "SequenceEditorFacts.h"

#include "FormRegistry.h"
#include "Twips.h"
#include "WindowNames.h"

#include <QLabel>
#include <QVariant>

namespace runtimeview {

EditorFacts ReadEditorFacts()
{
    EditorFacts facts;
    const QPointer<QWidget> editor = Forms().loaded(QString::fromLatin1(WindowNames::kUserSeq2));
    if (!editor)
        return facts;
    // A missing Label15 leaves modelText empty.
    if (const auto *label = editor->findChild<QLabel *>(QStringLiteral("Label15")))
        facts.modelText = label->text();
    const QRect frame = editor->frameGeometry();
    // frameGeometry includes the window frame. Each coordinate is converted to twips separately.
    facts.frameTwips = QRectF(PixelsToTwips(frame.x()), PixelsToTwips(frame.y()),
                              PixelsToTwips(frame.width()), PixelsToTwips(frame.height()));
    bool ok = false;
    const int kind = editor->property(WindowProperties::kNoOfSwitch).toInt(&ok);
    // A NoOfSwitch that is missing, not a number or outside int16_t leaves kind 0, which matches
    // no view.
    if (ok && kind >= INT16_MIN && kind <= INT16_MAX)
        facts.boxKind = int16_t(kind);
    return facts;
}

} // namespace runtimeview
