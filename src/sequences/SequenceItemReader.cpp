/*
 * Splits a sequence file's bytes into text and number items, moving pos_ forward through bytes_
 * and never back. readText and readNumber each skip leading blanks, take the item, then consume
 * the comma or line end that closes it, so successive calls walk the file in the order
 * WriteSequenceFile wrote it.
 */
#include "SequenceItemReader.h"

#include "AnsiText.h"
#include "LeadingNumber.h"

#include <string>

namespace {
bool IsSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

void SequenceItemReader::skipBlanks()
{
    while (!atEnd() && IsSpaceOrTab(peek()))
        ++pos_;
}

// CR LF, a lone CR and a lone LF each count as one line end.
void SequenceItemReader::consumeLineEnd()
{
    if (atEnd())
        return;
    if (peek() == '\r') {
        ++pos_;
        if (!atEnd() && peek() == '\n')
            ++pos_;
    } else if (peek() == '\n') {
        ++pos_;
    }
}

void SequenceItemReader::finishItem()
{
    while (!atEnd() && peek() != ',' && !atLineEnd())
        ++pos_;
    if (!atEnd() && peek() == ',')
        ++pos_;
    else
        consumeLineEnd();
}

// Ends at the first quote that is not doubled; without a closing quote the text runs to the end of
// the file.
QString SequenceItemReader::quotedText()
{
    ++pos_; // the opening quote
    QByteArray bytes;
    while (!atEnd()) {
        const char c = peek();
        ++pos_;
        if (c != '"') {
            bytes.append(c);
            continue;
        }
        if (!atEnd() && peek() == '"') {
            bytes.append('"');
            ++pos_;
            continue;
        }
        break;
    }
    return FromAnsi(bytes);
}

std::optional<QString> SequenceItemReader::readText()
{
    skipBlanks();
    if (atEnd())
        return std::nullopt;
    if (peek() == '"') {
        QString text = quotedText();
        finishItem();
        return text;
    }
    const qsizetype start = pos_;
    while (!atEnd() && peek() != ',' && !atLineEnd())
        ++pos_;
    QString text = FromAnsi(bytes_.sliced(start, pos_ - start));
    finishItem();
    return text;
}

std::optional<double> SequenceItemReader::readNumber()
{
    skipBlanks();
    if (atEnd())
        return std::nullopt;
    const qsizetype start = pos_;
    while (!atEnd() && !IsSpaceOrTab(peek()) && peek() != ',' && !atLineEnd())
        ++pos_;
    const QByteArrayView item = bytes_.sliced(start, pos_ - start);
    // Example " 3  6 \r\n": the first call takes "3", skips two blanks and stops at "6" consuming
    // no line end; the second takes "6" and consumes CR LF.
    skipBlanks();
    if (!atEnd() && peek() == ',')
        ++pos_;
    else
        consumeLineEnd();
    return LeadingNumber(std::string_view(item.data(), size_t(item.size())));
}
