#include "cli/cli_output.h"

#include "util/date_number.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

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
const char *const kNextAt = QT_TRANSLATE_NOOP("CliOutput", "Prossimo Memo : %1 alle %2");

QString word(const char *text, bool translated)
{
    return translated ? QCoreApplication::translate("CliOutput", text) : QString::fromUtf8(text);
}

QString nextText(const MemoRecord *memo, const Moment &now, const LocaleFormats &formats, bool translated)
{
    if (!memo)
        return word(kNoMemo, translated);
    const Moment moment = momentFromDateNumber(LeggiDataMemo(memo->field(MemoField::Data), now));
    const QString when =
        moment.date() == now.date() ? word(kToday, translated) : formatShortDate(moment.date(), formats);
    return word(kNextAt, translated).arg(when, formatShortTime(moment.time(), formats));
}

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
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

void appendEscape(QString &out, char16_t c)
{
    static const char digits[] = "0123456789abcdef";
    out += c <= 0x7f ? QStringLiteral("\\x") : QStringLiteral("\\u00");
    out += QLatin1Char(digits[(c >> 4) & 0xf]);
    out += QLatin1Char(digits[c & 0xf]);
}

QByteArray document(const QJsonDocument &doc)
{
    QByteArray bytes = doc.toJson(QJsonDocument::Indented);
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    return bytes;
}

} // namespace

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
            line += c + 1 < columns ? row.at(c).leftJustified(widths[c]) : row.at(c);
        }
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
        return keepLineBreaks && c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
    };
    qsizetype first = 0;
    while (first < text.size() && (!isControl(text.at(first).unicode()) || kept(first)))
        ++first;
    if (first == text.size())
        return text;
    QString out = text.left(first);
    out.reserve(text.size() + 16);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (isControl(c) && !kept(i))
            appendEscape(out, c);
        else
            out += text.at(i);
    }
    return out;
}

QByteArray terminalLines(const QByteArray &utf8)
{
    // In UTF-8 a C0 control or DEL is always one byte of its own, a C1 control the pair C2 80..9F.
    const auto escaped = [&](qsizetype i) -> int {
        const auto b = static_cast<unsigned char>(utf8.at(i));
        if (b < 0x20) {
            if (b == '\t' || b == '\n' || (b == '\r' && i + 1 < utf8.size() && utf8.at(i + 1) == '\n'))
                return 0;
            return 1;
        }
        if (b == 0x7f)
            return 1;
        if (b == 0xc2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8.at(i + 1));
            if (next >= 0x80 && next <= 0x9f)
                return 2;
        }
        return 0;
    };
    qsizetype first = 0;
    while (first < utf8.size() && escaped(first) == 0)
        ++first;
    if (first == utf8.size())
        return utf8;
    QByteArray out = utf8.left(first);
    out.reserve(utf8.size() + 64);
    for (qsizetype i = first; i < utf8.size(); ++i) {
        const int length = escaped(i);
        if (length == 0) {
            out += utf8.at(i);
            continue;
        }
        QString escape;
        appendEscape(escape, length == 1 ? static_cast<unsigned char>(utf8.at(i))
                                         : static_cast<unsigned char>(utf8.at(i + 1)));
        out += escape.toLatin1();
        i += length - 1;
    }
    return out;
}

} // namespace vorteka::cli
