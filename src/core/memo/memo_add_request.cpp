/*
 * Carries a command-line Memo request across the command channel as compact JSON and turns it into
 * a list record. Checking and adding both go through values(), which maps the request onto the
 * values the editor uses. On the receiving side answerForDataFile has to be asked first, since a
 * probe holds no Memo and decodeMemoAdd would refuse it. A decoded request has already passed the
 * strict checks.
 */
#include "memo/memo_add_request.h"

#include "memo/data_file.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorteka {

// Priority is not set here, so it keeps the MemoValues default of 1, which memoFlags stores as
// normal.
MemoValues MemoAddRequest::values(int background) const
{
    MemoValues v;
    v.kind = kind;
    v.date = date;
    v.time = time;
    v.message = message;
    v.sound = sound;
    v.program = program;
    v.exeOnly = exeOnly;
    v.shutDown = shutDown;
    v.onTop = kind == MemoKind::PostIT;
    v.privato = privato;
    v.quantity = quantity;
    v.unit = unit;
    v.colour = colour.value_or(background);
    v.category = category;
    return v;
}

QString memoAddProblem(const MemoAddRequest &request)
{
    // A request naming no colour takes the window background's, which is not its to check.
    return memoProblem(request.values(0), MemoChecks::Strict);
}

QByteArray encodeMemoAdd(const MemoAddRequest &r)
{
    QJsonObject o;
    o.insert(QStringLiteral("date"), r.date.toString(Qt::ISODate));
    // Seconds are dropped: 08:30:45 travels as "08:30".
    o.insert(QStringLiteral("time"), r.time.toString(QStringLiteral("HH:mm")));
    o.insert(QStringLiteral("kind"), r.kind);
    o.insert(QStringLiteral("message"), r.message);
    o.insert(QStringLiteral("sound"), r.sound);
    o.insert(QStringLiteral("program"), r.program);
    o.insert(QStringLiteral("runOnly"), r.exeOnly);
    o.insert(QStringLiteral("shutdown"), r.shutDown);
    o.insert(QStringLiteral("private"), r.privato);
    o.insert(QStringLiteral("category"), r.category);
    // The key is left out when no colour was chosen, so that decoding can tell "none" from a
    // chosen 0, which is black.
    if (r.colour)
        o.insert(QStringLiteral("colour"), *r.colour);
    o.insert(QStringLiteral("quantity"), r.quantity);
    o.insert(QStringLiteral("unit"), r.unit);
    if (!r.dataFile.isEmpty())
        o.insert(QStringLiteral("dataFile"), r.dataFile);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<MemoAddRequest> decodeMemoAdd(const QByteArray &payload, QString *error)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(payload, &parseError);
    // Valid JSON is not enough: an array parses without error but has no keys to read.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = QCoreApplication::translate("MemoAddRequest", "richiesta non leggibile");
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    MemoAddRequest r;
    // A missing or malformed date or time gives an invalid value here, which the strict checks
    // below turn into a refusal.
    r.date = QDate::fromString(o.value(QStringLiteral("date")).toString(), Qt::ISODate);
    r.time = QTime::fromString(o.value(QStringLiteral("time")).toString(), QStringLiteral("HH:mm"));
    r.kind = o.value(QStringLiteral("kind")).toInt(-1);
    r.message = o.value(QStringLiteral("message")).toString();
    r.sound = o.value(QStringLiteral("sound")).toString();
    r.program = o.value(QStringLiteral("program")).toString();
    r.exeOnly = o.value(QStringLiteral("runOnly")).toBool();
    r.shutDown = o.value(QStringLiteral("shutdown")).toBool();
    r.privato = o.value(QStringLiteral("private")).toBool();
    r.category = o.value(QStringLiteral("category")).toString();
    // A colour that is present but not an integer becomes -1, which fails the range check instead
    // of passing as no colour.
    if (o.contains(QStringLiteral("colour")))
        r.colour = o.value(QStringLiteral("colour")).toInt(-1);
    r.quantity = o.value(QStringLiteral("quantity")).toInt(1);
    r.unit = o.value(QStringLiteral("unit")).toInt(0);
    r.dataFile = o.value(QStringLiteral("dataFile")).toString();
    const QString problem = memoAddProblem(r);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return std::nullopt;
    }
    return r;
}

QByteArray encodeDataFileProbe(const QString &dataFile)
{
    QJsonObject o;
    o.insert(QStringLiteral("probe"), true);
    o.insert(QStringLiteral("dataFile"), dataFile);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<int> answerForDataFile(const QByteArray &payload, const QString &ownDataFile)
{
    // An unreadable payload gives an empty object, so neither test below matches and the refusal
    // is left to decodeMemoAdd.
    const QJsonObject o = QJsonDocument::fromJson(payload).object();
    const QString named = o.value(QStringLiteral("dataFile")).toString();
    // Tested before the probe flag, so a probe naming another file gets kMemoOtherFile too.
    if (!named.isEmpty() && !sameFileOnDisk(named, ownDataFile))
        return kMemoOtherFile;
    if (o.value(QStringLiteral("probe")).toBool())
        return kMemoOwnFile;
    return std::nullopt;
}

// Nothing is checked here: the request must already have passed memoAddProblem. Null comes back
// when the list gives no row.
MemoRecord *addMemo(MemoList &list, const MemoAddRequest &request, const Moment &now,
                    const LocaleFormats &formats, const QString &marcaPostazione, QChar marker,
                    int defaultColour)
{
    return addMemo(list, request.values(defaultColour), now, formats, marcaPostazione, marker);
}

} // namespace vorteka
