#include "cli/memo_add.h"

#include "memo/data_file.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/locale_formats.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace vorteka::cli {

namespace {

// The kinds offered for a new Memo, as the editor's kind list.
constexpr int kOffered[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18};
constexpr int kMaxMessage = 4000;

bool offered(int kind)
{
    for (int k : kOffered) {
        if (k == kind)
            return true;
    }
    return false;
}

} // namespace

std::optional<int> kindFromText(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int number = t.toInt(&ok);
    if (ok)
        return offered(number) ? std::optional<int>(number) : std::nullopt;
    for (int k : kOffered) {
        if (NomiTipo(k).compare(t, Qt::CaseInsensitive) == 0)
            return k;
    }
    return std::nullopt;
}

std::optional<int> colourFromText(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(u'#')) {
        const QStringView hex = QStringView(t).mid(1);
        if (hex.size() != 6 || !std::all_of(hex.begin(), hex.end(), [](QChar c) {
                const char16_t u = c.unicode();
                return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
            }))
            return std::nullopt;
        const uint rgb = hex.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        // Web order is red, green, blue; the stored value keeps red in the low byte.
        return static_cast<int>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
    }
    const int number = t.toInt(&ok, 0);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString validate(const MemoAddRequest &r)
{
    // Years a date text can show; outside them a moment could not be read back.
    if (!r.date.isValid() || r.date.year() < 100 || r.date.year() > 9999)
        return QStringLiteral("data non valida (AAAA-MM-GG)");
    if (!r.time.isValid())
        return QStringLiteral("orario non valido (HH:MM)");
    if (!offered(r.kind))
        return QStringLiteral("tipo di Memo non valido");
    if (r.message.trimmed().isEmpty())
        return QStringLiteral("Dev'essere impostato un testo relativo a questo allarme!");
    if (r.message.size() > kMaxMessage)
        return QStringLiteral("messaggio troppo lungo (al massimo 4000 caratteri)");
    if (r.kind == MemoKind::Personalizzato && (r.quantity < 1 || r.quantity > 3600))
        return QStringLiteral("--quantity vuole un numero da 1 a 3600");
    if (r.unit < 0 || r.unit > 2)
        return QStringLiteral("--unit vuole 0 (minuti), 1 (ore) o 2 (giorni)");
    if (r.colour && (*r.colour < 0 || *r.colour > 0xFFFFFF))
        return QStringLiteral("colore non valido");
    if (r.exeOnly && r.program.trimmed().isEmpty())
        return QStringLiteral("--run-only vuole anche --program");
    for (const QString *text : {&r.sound, &r.program, &r.category}) {
        for (const QChar c : *text) {
            // One line per field in the data file: no line breaks or other control characters.
            if (c.category() == QChar::Other_Control)
                return QStringLiteral("caratteri di controllo non ammessi");
        }
    }
    return {};
}

QByteArray encodeMemoAdd(const MemoAddRequest &r)
{
    QJsonObject o;
    o.insert(QStringLiteral("date"), r.date.toString(Qt::ISODate));
    o.insert(QStringLiteral("time"), r.time.toString(QStringLiteral("HH:mm")));
    o.insert(QStringLiteral("kind"), r.kind);
    o.insert(QStringLiteral("message"), r.message);
    o.insert(QStringLiteral("sound"), r.sound);
    o.insert(QStringLiteral("program"), r.program);
    o.insert(QStringLiteral("runOnly"), r.exeOnly);
    o.insert(QStringLiteral("shutdown"), r.shutDown);
    o.insert(QStringLiteral("private"), r.privato);
    o.insert(QStringLiteral("category"), r.category);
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
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = QStringLiteral("richiesta non leggibile");
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    MemoAddRequest r;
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
    if (o.contains(QStringLiteral("colour")))
        r.colour = o.value(QStringLiteral("colour")).toInt(-1);
    r.quantity = o.value(QStringLiteral("quantity")).toInt(1);
    r.unit = o.value(QStringLiteral("unit")).toInt(0);
    r.dataFile = o.value(QStringLiteral("dataFile")).toString();
    const QString problem = validate(r);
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
    const QJsonObject o = QJsonDocument::fromJson(payload).object();
    const QString named = o.value(QStringLiteral("dataFile")).toString();
    if (!named.isEmpty() && !sameFileOnDisk(named, ownDataFile))
        return kMemoOtherFile;
    if (o.value(QStringLiteral("probe")).toBool())
        return kMemoOwnFile;
    return std::nullopt;
}

MemoRecord *addMemo(MemoList &list, const MemoAddRequest &r, const Moment &now, const LocaleFormats &formats,
                    const QString &marcaPostazione, QChar marker, int defaultColour)
{
    MemoRecord *memo = list.NuovaRigaMemo(now, formats);
    if (!memo)
        return nullptr;
    memo->enabled = true;
    memo->kind = r.kind;
    memo->setMoment(makeMoment(r.date, QTime(r.time.hour(), r.time.minute())), formats);
    memo->field(MemoField::Messaggio) = storedMessage(r.message, marker);
    memo->field(MemoField::Suono) = r.sound;
    memo->field(MemoField::Programma) = r.program;
    int flags = MemoOption::PriorityNormale;
    if (r.exeOnly)
        flags |= MemoOption::ExeOnly;
    if (r.shutDown)
        flags |= MemoOption::ShutDown;
    if (r.kind == MemoKind::PostIT)
        flags |= MemoOption::OnTop;
    memo->field(MemoField::Opzioni) = QString::number(flags);
    memo->field(MemoField::Sinistra) = QStringLiteral("0");
    memo->field(MemoField::Alto) = QStringLiteral("0");
    const bool custom = r.kind == MemoKind::Personalizzato;
    memo->field(MemoField::Quantita) = custom ? QString::number(r.quantity) : QStringLiteral("0");
    memo->field(MemoField::Unita) = custom ? QString::number(r.unit) : QStringLiteral("0");
    memo->field(MemoField::Colore) = QString::number(r.colour.value_or(defaultColour));
    memo->field(MemoField::Proprietario) =
        r.privato && !marcaPostazione.isEmpty() ? marcaPostazione : QStringLiteral("0");
    memo->field(MemoField::Categoria) = r.category;
    return memo;
}

} // namespace vorteka::cli
