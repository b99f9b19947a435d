#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>

// The schematic's connection lines and port labels that travel with a sequence. The editor holds
// them, not the schematic view, so they survive the view's closing and are saved and recalled
// with the steps; they also outlive the editor window (one store for the program's life).
//
// Entries are numbered from 1 (entry 0 holds nothing). NoOfLines and NoOfPortNames count the
// entries in use; entries above a count may hold old texts, which nobody reads.
class SequenceStore {
public:
    int16_t NoOfLines = 0;
    int16_t NoOfPortNames = 0;

    // Entry LineNo of the lines; throws std::out_of_range for a number outside the list.
    QString GetLine(int LineNo) const;
    // Stores a line (throws std::out_of_range for a negative number). With no line counted the
    // list is first cut to end at LineNo; it grows as needed; NoOfLines rises to LineNo.
    void SetLine(int LineNo, const QString &PortConn);
    QString GetPort(int PortNo) const;
    void SetPort(int PortNo, const QString &s);

    // Lines 1 to NoOfLines and labels 1 to NoOfPortNames (empty where a counted entry was never
    // written), as the sequence files store them.
    QStringList countedLines() const;
    QStringList countedPorts() const;

    // A new opening of the editor: no line or label counted, the lines emptied to entries 0
    // and 1; the labels keep their texts, uncounted.
    void resetForNewEditor();

private:
    QStringList SeqLines{QString()};
    QStringList SeqPortNames{QString()};
};

// The one store.
SequenceStore &SeqStore();
