#pragma once
#include <QByteArrayView>
#include <QString>

#include <optional>

// Reads a sequence file item by item. WriteSequenceFile quotes only the texts that need it, so
// most items are bare and end at these marks:
//  - blanks before an item are skipped;
//  - a text item runs to the next comma or line end (CR LF, CR or LF), which is consumed with it;
//    an empty line is an empty text;
//  - a text item that begins with a double quote runs to the next double quote, both quotes
//    dropped, and what follows up to the next comma or line end is passed over. Inside the
//    quotes a doubled quote is one quote character (how WriteSequenceFile keeps a quote inside
//    a quoted text);
//  - a number item runs to the next blank, comma or line end; the blanks after it and then one
//    comma or line end are consumed;
//  - reading past the end of the file gives nothing.
class SequenceItemReader {
public:
    explicit SequenceItemReader(QByteArrayView bytes) : bytes_(bytes) {}

    std::optional<QString> readText();
    // The item's leading number (0 when it begins with none).
    std::optional<double> readNumber();
    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    char peek() const { return bytes_[pos_]; }
    bool atLineEnd() const { return !atEnd() && (peek() == '\r' || peek() == '\n'); }
    void skipBlanks();
    void consumeLineEnd();
    // Passes over the rest of the item up to a comma or line end and consumes that.
    void finishItem();
    QString quotedText();

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};
