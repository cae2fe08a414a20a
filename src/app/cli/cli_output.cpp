/*
 * Turns Memo records into what the command line prints: JSON for scripts, an aligned table and a
 * one-line notice for people. One helper words the notice for both readers, and a flag picks fixed
 * Italian for the JSON or the interface's language for the terminal. The JSON takes the fields
 * unaltered, while the table passes the Memo's texts through the escaping of control characters
 * before it measures them. That escaping exists twice, for QString and for ready UTF-8 bytes, and
 * both forms share the routine that spells one escape. Nothing is kept between calls.
 */
#include "cli/cli_output.h"

#include "util/date_number.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstring>

namespace vorteka::cli {

namespace {

// The column labels of the table, as the list view has them.
const char *const kColumnLabels[] = {
    QT_TRANSLATE_NOOP("CliOutput", "Attivo"),
    QT_TRANSLATE_NOOP("CliOutput", "Data"),
    QT_TRANSLATE_NOOP("CliOutput", "Orario"),
    QT_TRANSLATE_NOOP("CliOutput", "Giorno"),
    QT_TRANSLATE_NOOP("CliOutput", "Tipo"),
    QT_TRANSLATE_NOOP("CliOutput", "Categoria"),
    QT_TRANSLATE_NOOP("CliOutput", "Messaggio da Ricordare"),
    QT_TRANSLATE_NOOP("CliOutput", "Suono associato"),
    QT_TRANSLATE_NOOP("CliOutput", "File da Eseguire"),
    QT_TRANSLATE_NOOP("CliOutput", "IP"),
};

// The words of the next Memo's line. The JSON keeps them in Italian whatever the language, as
// scripts compare them; the terminal shows them translated.
const char *const kNoMemo = QT_TRANSLATE_NOOP("CliOutput", "Nessun MEMO DISPONIBILE");
const char *const kToday = QT_TRANSLATE_NOOP("CliOutput", "Oggi");
// The places are numbered so that a translation may put the time before the day.
const char *const kNextAt = QT_TRANSLATE_NOOP("CliOutput", "Prossimo Memo : %1 alle %2");

// The Italian literal is both the key of the translation and the untranslated text, so changing a
// literal changes the JSON too.
QString word(const char *text, bool translated)
{
    return translated ? QCoreApplication::translate("CliOutput", text) : QString::fromUtf8(text);
}

QString nextText(const MemoRecord *memo, const Moment &now, const LocaleFormats &formats, bool translated)
{
    if (!memo)
        return word(kNoMemo, translated);
    // Day and time both come from the Data field, read relative to `now`; the Ora field plays no
    // part here.
    const Moment moment = momentFromDateNumber(LeggiDataMemo(memo->field(MemoField::Data), now));
    const QString when =
        moment.date() == now.date() ? word(kToday, translated) : formatShortDate(moment.date(), formats);
    // Both values go into one arg() call, so a percent sign in the first is not taken for a place
    // of the second.
    return word(kNextAt, translated).arg(when, formatShortTime(moment.time(), formats));
}

// The fields go out as a bare array in record order, so a reader knows them by position alone.
// QJsonObject sorts its keys: the printed order is caption, enabled, fields, kind, not the one
// written here.
QJsonObject memoObject(const MemoRecord &memo)
{
    QJsonArray fields;
    for (const QString &field : memo.fields)
        fields.append(field);
    return QJsonObject{{QStringLiteral("enabled"), memo.enabled},
                       {QStringLiteral("kind"), memo.kind},
                       {QStringLiteral("caption"), memo.caption},
                       {QStringLiteral("fields"), fields}};
}

// C0 controls, DEL and C1 controls: what a terminal may act upon.
bool isControl(char16_t c)
{
    // DEL (0x7f) touches the C1 range 0x80 to 0x9f, so one comparison pair covers both.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// Writes the escape of a control character, "\x1b" or "\u009b", into `out` (room for 6); its length.
int escapeOf(char16_t c, char *out)
{
    static const char digits[] = "0123456789abcdef";
    int n = 0;
    out[n++] = '\\';
    if (c <= 0x7f) {
        out[n++] = 'x';
    } else {
        out[n++] = 'u';
        out[n++] = '0';
        out[n++] = '0';
    }
    out[n++] = digits[(c >> 4) & 0xf];
    out[n++] = digits[c & 0xf];
    return n;
}

QByteArray document(const QJsonDocument &doc)
{
    QByteArray bytes = doc.toJson(QJsonDocument::Indented);
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    return bytes;
}

} // namespace

// Keeps the order of the list; an empty list gives an empty array. The pointers are followed
// unchecked, so none may be null.
QByteArray memosJson(const QList<const MemoRecord *> &memos)
{
    QJsonArray array;
    for (const MemoRecord *memo : memos)
        array.append(memoObject(*memo));
    return document(QJsonDocument(array));
}

QByteArray nextJson(const MemoRecord *memo, const Moment &now, const LocaleFormats &formats)
{
    QJsonObject object;
    // Without a Memo the key stays, with the value null, so scripts find the same two keys either
    // way.
    object.insert(QStringLiteral("memo"),
                  memo ? QJsonValue(memoObject(*memo)) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("text"), nextMemoText(memo, now, formats));
    return document(QJsonDocument(object));
}

QString memoTable(const QList<const MemoRecord *> &memos, QChar marker)
{
    QList<QStringList> rows;
    QStringList labels;
    for (const char *label : kColumnLabels)
        labels.append(QCoreApplication::translate("CliOutput", label));
    // The labels are a row like the others: they count for the widths, and an empty list still
    // prints them.
    rows.append(labels);
    for (const MemoRecord *memo : memos) {
        // Every text of the file is made safe before the columns are measured.
        rows.append(
            {memo->enabled ? QStringLiteral("[x]") : QStringLiteral("[ ]"), terminalText(memo->caption),
             terminalText(memo->field(MemoField::Ora)), terminalText(memo->field(MemoField::Giorno)),
             NomiTipo(memo->kind), terminalText(memo->field(MemoField::Categoria)),
             terminalText(singleLineMessage(memo->field(MemoField::Messaggio), marker)),
             terminalText(memo->field(MemoField::Suono)), terminalText(memo->field(MemoField::Programma)),
             terminalText(memo->field(MemoField::Proprietario))});
    }
    // The label row sets the number of columns. Each Memo row must have as many cells, in the
    // order of kColumnLabels, or row.at(c) goes out of range or values land under the wrong label.
    const qsizetype columns = rows.first().size();
    QList<qsizetype> widths(columns, 0);
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < columns; ++c)
            widths[c] = qMax(widths[c], row.at(c).size());
    }
    QString out;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype c = 0; c < columns; ++c) {
            if (c > 0)
                line += QStringLiteral("  ");
            // The last cell needs no padding. Under a label of 6 characters "[x]" gets 3 spaces,
            // then the 2 of the separator before the next cell.
            line += c + 1 < columns ? row.at(c).leftJustified(widths[c]) : row.at(c);
        }
        // Empty cells at the end leave padding and separators behind; they are cut here.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out += line + QLatin1Char('\n');
    }
    return out;
}

QString nextMemoText(const MemoRecord *memo, const Moment &now, const LocaleFormats &formats)
{
    return nextText(memo, now, formats, false);
}

QString nextMemoLine(const MemoRecord *memo, const Moment &now, const LocaleFormats &formats)
{
    return nextText(memo, now, formats, true);
}

QString terminalText(const QString &text, bool keepLineBreaks)
{
    const auto kept = [&](qsizetype i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\t' || (keepLineBreaks && c == u'\n'))
            return true;
        // A CR counts as part of a line end only with an LF right after it. Alone it would send
        // the cursor back to overwrite the line, so "a\rb" becomes "a\x0db".
        return keepLineBreaks && c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
    };
    qsizetype first = 0;
    while (first < text.size() && (!isControl(text.at(first).unicode()) || kept(first)))
        ++first;
    // Nothing to escape: the same string is returned, without building a copy.
    if (first == text.size())
        return text;
    QString out = text.left(first);
    out.reserve(text.size() + 16);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (isControl(c) && !kept(i)) {
            char escape[6];
            out += QLatin1String(escape, escapeOf(c, escape));
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// Finds the first byte to escape, then copies the unchanged runs around the escapes. The input
// must not be cut inside a line: a CR or C2 as the last byte is judged without its successor.
QByteArray terminalLines(const QByteArray &utf8)
{
    const auto *const bytes = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype size = utf8.size();
    // How many bytes at i make a character shown as an escape, 0 for none. In UTF-8 a C0 control
    // or DEL is always one byte of its own, a C1 control the pair C2 80..9F.
    const auto escapedAt = [bytes, size](qsizetype i) -> int {
        const unsigned char b = bytes[i];
        if (b >= 0x20 && b != 0x7f && b != 0xc2)
            return 0;
        if (b == '\t' || b == '\n' || (b == '\r' && i + 1 < size && bytes[i + 1] == '\n'))
            return 0;
        // C2 also starts printable characters such as C2 A9, which stay. A byte 80..9F after
        // another lead byte, as in C3 9B, belongs to that character and is never tested as a
        // control.
        if (b == 0xc2)
            return i + 1 < size && bytes[i + 1] >= 0x80 && bytes[i + 1] <= 0x9f ? 2 : 0;
        return 1;
    };
    // Eight bytes at a time while none of them can start an escape (below 0x20, 0x7f or 0xc2).
    constexpr quint64 ones = ~quint64(0) / 255;
    // Subtracting 1 from a zero byte borrows and sets its top bit, while ~v rejects bytes whose
    // top bit was set already. XOR with a repeated value turns equal bytes into zero, so this also
    // finds 0x7f and 0xc2.
    const auto hasZeroByte = [](quint64 v) { return ((v - ones) & ~v & (ones * 0x80)) != 0; };
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        // memcpy reads from any alignment. Byte order does not matter, since the tests only ask
        // whether some byte of the word matches.
        std::memcpy(&word, bytes + i, sizeof word);
        // For 0x0a, minus 0x20 gives 0xea, top bit set: a hit. 0x41 gives 0x21, no hit. A borrow
        // may mark the next byte too, but only after a true hit.
        const bool below = ((word - ones * 0x20) & ~word & (ones * 0x80)) != 0;
        if (below || hasZeroByte(word ^ (ones * 0x7f)) || hasZeroByte(word ^ (ones * 0xc2))) {
            // The word test is coarse: tabs, line ends and C2 A9 trigger it too. The exact test
            // decides, and the scan goes on if all eight bytes pass.
            qsizetype j = i;
            while (j < i + 8 && escapedAt(j) == 0)
                ++j;
            if (j < i + 8) {
                i = j;
                break;
            }
        }
    }
    // Checks the tail of fewer than eight bytes; after a hit above it stops at once.
    while (i < size && escapedAt(i) == 0)
        ++i;
    if (i == size)
        return utf8; // the usual case: shared, not copied
    QByteArray out;
    out.reserve(size + 64);
    qsizetype copied = 0;
    for (; i < size; ++i) {
        const int length = escapedAt(i);
        if (length == 0)
            continue;
        out.append(utf8.constData() + copied, i - copied);
        char escape[6];
        // The second byte of a C1 pair equals its code: U+009B is C2 9B, so 0x9b is passed on.
        out.append(escape, escapeOf(length == 1 ? bytes[i] : bytes[i + 1], escape));
        // Steps over the second byte of a pair, so that the next run starts behind it.
        i += length - 1;
        copied = i + 1;
    }
    out.append(utf8.constData() + copied, size - copied);
    return out;
}

} // namespace vorteka::cli
