#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The sequence file ("Seq_01" to "Seq_99" in the work folder), plain text with CR LF line ends:
//   "Ver2"                      version tag
//   name                        the sequence's name
//   " 2 "                       the box kind, in the number form (blank or minus, digits, blank)
//   " 3  6 "                    the table's row count (header and end row included) and columns
//   cells                       rows 1 to rows - 1, each cell on a line of its own, row by row
//   "Lines=1", lines            the schematic's connection lines, one per line
//   "Ports=0", labels           the schematic's port labels, one per line
// Version-1 files (a tag below 2, or none) lack the "Units" column; they read with "mSec" put in.
// Texts are written as they are, except that one holding a comma, or beginning with a blank or a
// double quote, is written in double quotes (a quote inside doubled), so that it reads back
// whole; line breaks inside a text become blanks.

// What a sequence file holds.
struct SequenceContent {
    QString name;
    int16_t boxKind = 0;
    // Table rows 1 to rows - 1 (steps and the end row), each with every column.
    std::vector<QStringList> rows;
    QStringList lines; // lines 1 to n
    QStringList ports; // labels 1 to m
};

QByteArray WriteSequenceFile(const SequenceContent &content);

// Limits a file must keep before anything is read into memory.
inline constexpr int kMaxSequenceLines = 10000;
inline constexpr int kMaxSequencePorts = 10000;

struct SequenceReadResult {
    enum class Outcome {
        Read,
        EndsEarly,       // the file ends inside its header, its table, its lines or its labels
        OtherBoxKind,    // made for another box kind (storedKind)
        TableOutOfRange, // a row or column count that no table of this box kind has
        CountOutOfRange, // a line or label count below 0 or above the limits
    };
    Outcome outcome = Outcome::EndsEarly;
    int version = 0;
    int16_t storedKind = 0;
    int storedRows = 0;
    int storedCols = 0;
    SequenceContent content; // complete only when Read; the name when it was reached
    bool ok() const { return outcome == Outcome::Read; }
};

// Reads a whole file for an editor of `boxKind`. Nothing is taken from a file that is not read
// completely: the caller changes its table only on Read. A file may end right after its cells or
// after its lines (files without the schematic's sections): the missing counts are 0.
SequenceReadResult ReadSequenceFile(QByteArrayView bytes, int16_t boxKind);

// The name in a file, for the slot list (its second item); empty when the file has none.
QString ReadSequenceName(QByteArrayView bytes);

// The pointer file "LastSeq": the last slot and the box kind, " 5  2 ".
QByteArray WriteLastSeqFile(int16_t slot, int16_t boxKind);

// A number as the files write it: " 5 ", "-5 ".
QByteArray NumberForm(long long value);
