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
        rows.append({memo->enabled ? QStringLiteral("[x]") : QStringLiteral("[ ]"), memo->caption,
                     memo->field(MemoField::Ora), memo->field(MemoField::Giorno), NomiTipo(memo->kind),
                     memo->field(MemoField::Categoria),
                     singleLineMessage(memo->field(MemoField::Messaggio), marker),
                     memo->field(MemoField::Suono), memo->field(MemoField::Programma),
                     memo->field(MemoField::Proprietario)});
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

} // namespace vorteka::cli
