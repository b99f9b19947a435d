#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Sequence files are plain text in the Windows "ANSI" code page (Windows-1252), one byte per
// character, so the files operators already keep read and write unchanged.

// Bytes to text; every byte gives one character (the five bytes Windows-1252 leaves unassigned
// keep their own code).
QString FromAnsi(QByteArrayView bytes);
// Text to bytes; a character the code page lacks becomes "?".
QByteArray ToAnsi(const QString &text);
