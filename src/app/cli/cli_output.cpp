#include "cli/cli_output.h"

#include "util/date_number.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace vorteka::cli {

namespace {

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

QByteArray nextJson(const MemoRecord *memo, const QString &text)
{
    QJsonObject object;
    object.insert(QStringLiteral("memo"),
                  memo ? QJsonValue(memoObject(*memo)) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("text"), text);
    return document(QJsonDocument(object));
}

QString memoTable(const QList<const MemoRecord *> &memos, QChar marker)
{
    QList<QStringList> rows;
    rows.append({QStringLiteral("Attivo"), QStringLiteral("Data"), QStringLiteral("Orario"),
                 QStringLiteral("Giorno"), QStringLiteral("Tipo"), QStringLiteral("Categoria"),
                 QStringLiteral("Messaggio da Ricordare"), QStringLiteral("Suono associato"),
                 QStringLiteral("File da Eseguire"), QStringLiteral("IP")});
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
    if (!memo)
        return QStringLiteral("Nessun MEMO DISPONIBILE");
    const Moment moment = momentFromDateNumber(LeggiDataMemo(memo->field(MemoField::Data), now));
    const QString when =
        moment.date() == now.date() ? QStringLiteral("Oggi") : formatShortDate(moment.date(), formats);
    return QStringLiteral("Prossimo Memo : ") + when + QStringLiteral(" alle ") +
           formatShortTime(moment.time(), formats);
}

} // namespace vorteka::cli
