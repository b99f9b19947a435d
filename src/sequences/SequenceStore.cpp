/*
 * Keeps the lines and labels in two lists indexed from 1, each with its count. Setters go through
 * Store, getters through Entry, and countedLines and countedPorts copy entries 1 to the count for
 * saving.
 */
#include "SequenceStore.h"

#include <stdexcept>

namespace {
QString Entry(const QStringList &list, int number)
{
    if (number < 0 || number >= list.size())
        throw std::out_of_range("Subscript out of range");
    return list.at(number);
}

void Store(QStringList &list, int16_t &count, int number, const QString &text)
{
    if (number < 0)
        throw std::out_of_range("Subscript out of range");
    // Example: count 0 and a list of 5 entries; storing entry 2 cuts the list to 3, dropping older
    // texts past it, and the count becomes 2. The count never falls here.
    if (count == 0 && list.size() > number + 1)
        list.resize(number + 1);
    if (list.size() < number + 1)
        list.resize(number + 1);
    list[number] = text;
    if (count < number)
        count = int16_t(number);
}

QStringList Counted(const QStringList &list, int count)
{
    QStringList out;
    for (int k = 1; k <= count; ++k)
        out.append(k < list.size() ? list.at(k) : QString());
    return out;
}
} // namespace

QString SequenceStore::GetLine(int LineNo) const
{
    return Entry(SeqLines, LineNo);
}

void SequenceStore::SetLine(int LineNo, const QString &PortConn)
{
    Store(SeqLines, NoOfLines, LineNo, PortConn);
}

QString SequenceStore::GetPort(int PortNo) const
{
    return Entry(SeqPortNames, PortNo);
}

void SequenceStore::SetPort(int PortNo, const QString &s)
{
    Store(SeqPortNames, NoOfPortNames, PortNo, s);
}

QStringList SequenceStore::countedLines() const
{
    return Counted(SeqLines, NoOfLines);
}

QStringList SequenceStore::countedPorts() const
{
    return Counted(SeqPortNames, NoOfPortNames);
}

void SequenceStore::resetForNewEditor()
{
    NoOfLines = 0;
    NoOfPortNames = 0;
    SeqLines = QStringList{QString(), QString()};
}

SequenceStore &SeqStore()
{
    static SequenceStore store;
    return store;
}
