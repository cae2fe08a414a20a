#include "memo/memo_record.h"

#include <QStringList>

namespace vorteka {

namespace {

const char *const kNomiTipo[MemoKind::Count] = {"Singolo",
                                                "Giornaliero",
                                                "Scaduto",
                                                "Settimanale",
                                                "Quindicinale",
                                                "Mensile",
                                                "Bimestrale",
                                                "Trimestrale",
                                                "Quadrimestrale",
                                                "Semestrale",
                                                "Annuale",
                                                "Biennale",
                                                "Triennale",
                                                "Quadriennale",
                                                "",
                                                "",
                                                "",
                                                "Personalizzato",
                                                "PostIT",
                                                "Tutti i Memo",
                                                "",
                                                "",
                                                "",
                                                "Festivo"};

const char *const kNomiTipoPlurale[MemoKind::Count] = {"Singoli",
                                                       "Giornalieri",
                                                       "Scaduti",
                                                       "Settimanali",
                                                       "Quindicinali",
                                                       "Mensili",
                                                       "Bimestrali",
                                                       "Trimestrali",
                                                       "Quadrimestrali",
                                                       "Semestrali",
                                                       "Annuali",
                                                       "Biennali",
                                                       "Triennali",
                                                       "Quadriennali",
                                                       "",
                                                       "",
                                                       "",
                                                       "Personali",
                                                       "PostIT",
                                                       "Tutti i Memo",
                                                       "",
                                                       "",
                                                       "",
                                                       ""};

std::optional<int> parseInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

QString NomiTipo(int kind)
{
    if (kind < 0 || kind >= MemoKind::Count)
        return QString();
    return QString::fromUtf8(kNomiTipo[kind]);
}

QString NomiTipoPlurale(int kind)
{
    if (kind < 0 || kind >= MemoKind::Count)
        return QString();
    return QString::fromUtf8(kNomiTipoPlurale[kind]);
}

int kindFromFile(int kind)
{
    return kind >= 0 && kind <= MemoKind::PostIT ? kind : MemoKind::Sconosciuto;
}

int postItPriority(int options)
{
    switch (options & MemoOption::PriorityMask) {
    case MemoOption::PriorityNormale:
        return 1;
    case MemoOption::PriorityImportante:
        return 2;
    case MemoOption::PrioritySpeciale:
        return 3;
    default:
        return 0;
    }
}

int MemoRecord::options() const
{
    return parseInt(field(MemoField::Opzioni)).value_or(0);
}

int MemoRecord::quantity() const
{
    const int q = parseInt(field(MemoField::Quantita)).value_or(1);
    return q < 1 ? 1 : q;
}

int MemoRecord::unit() const
{
    return parseInt(field(MemoField::Unita)).value_or(0) & 0xFFFF;
}

int MemoRecord::colour(int fallback) const
{
    return parseInt(field(MemoField::Colore)).value_or(fallback);
}

int MemoRecord::number() const
{
    return parseInt(field(MemoField::Numero)).value_or(-1);
}

void MemoRecord::setMoment(double, const LocaleFormats &) {}
void MemoRecord::setMoment(const Moment &, const LocaleFormats &) {}
void MemoRecord::refreshDateTexts(const Moment &, const LocaleFormats &) {}

MemoRecord newMemoRecord(const Moment &now, const LocaleFormats &formats)
{
    MemoRecord memo;
    memo.setMoment(now, formats);
    memo.field(MemoField::Messaggio) = QStringLiteral("-");
    memo.field(MemoField::Opzioni) = QStringLiteral("0");
    memo.field(MemoField::Sinistra) = QStringLiteral("0");
    memo.field(MemoField::Alto) = QStringLiteral("0");
    memo.field(MemoField::Proprietario) = QStringLiteral("0");
    memo.field(MemoField::Categoria) = QStringLiteral("Memo");
    return memo;
}

std::optional<double> parseDateNumber(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

double LeggiDataMemo(const QString &text, const Moment &)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    return parseDateNumber(text).value_or(0.0);
}

double sortKeyOf(const MemoRecord &memo)
{
    return parseDateNumber(memo.field(MemoField::Data)).value_or(0.0);
}

bool PrivatoAltrui(const MemoRecord &memo, const QString &marcaPostazione)
{
    const QString &owner = memo.field(MemoField::Proprietario);
    return owner != QLatin1String("0") && owner != marcaPostazione;
}

QString storedMessage(const QString &text, QChar)
{
    return text;
}

QString displayMessage(const QString &stored, QChar)
{
    return stored;
}

QString singleLineMessage(const QString &stored, QChar)
{
    return stored;
}

} // namespace vorteka
