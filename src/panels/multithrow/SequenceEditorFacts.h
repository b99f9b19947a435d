#pragma once
#include <QRectF>
#include <QString>
#include <cstdint>

namespace runtimeview {

// What a run-time view reads of the sequence editor when it loads: the model label (`Label15`),
// the editor's outer frame in screen twips and its box kind (`NoOfSwitch`). The editor is found
// by its window name, so the views need nothing of the editor's code.
struct EditorFacts {
    QString modelText;
    QRectF frameTwips;
    int16_t boxKind = 0;
};

// Empty facts (no model, an empty frame at 0,0, kind 0) when the editor is not loaded.
EditorFacts ReadEditorFacts();

} // namespace runtimeview
