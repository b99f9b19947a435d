// Fuzzes the sequence file reader: any bytes on disk, read for any box kind.
#include "SequenceFile.h"
#include "StepTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static constexpr std::array<int16_t, 9> kKinds = {1, 2, 3, 4, 8, 40, 44, 46, 48};
    if (size == 0)
        return 0;
    const int16_t kind = kKinds[data[0] % kKinds.size()];
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    ReadSequenceName(bytes);
    const SequenceReadResult read = ReadSequenceFile(bytes, kind);
    if (!read.ok())
        return 0;
    // What is taken is a whole table of this box kind within the limits.
    const std::vector<QStringList> &rows = read.content.rows;
    if (rows.empty() || rows.size() > size_t(StepTable::kMaxSteps) + 1)
        std::abort();
    for (const QStringList &row : rows)
        if (row.size() != StepTable::ColumnCountFor(kind))
            std::abort();
    if (read.content.lines.size() > kMaxSequenceLines || read.content.ports.size() > kMaxSequencePorts)
        std::abort();
    StepTable table(kind);
    if (!table.setBodyRows(rows))
        std::abort();
    // Written again, it reads back to the same table.
    SequenceContent again = read.content;
    const SequenceReadResult reread = ReadSequenceFile(WriteSequenceFile(again), kind);
    if (!reread.ok() || reread.content.rows.size() != rows.size())
        std::abort();
    return 0;
}
