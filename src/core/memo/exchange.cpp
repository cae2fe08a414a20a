#include "memo/exchange.h"

#include "memo/store_interfaces.h"
#include "util/atomic_file.h"
#include "util/date_format.h"
#include "util/number_text.h"
#include "util/prompt.h"
#include "util/text_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QScopedValueRollback>

#include <algorithm>
#include <climits>
#include <vector>

namespace vorteka {

namespace {

const QString kInfo = QStringLiteral("INFO");

struct ItemKey
{
    const char *key;
    int field; // -1: not a text field
};

// The keys of an item after CHECKED and IMAGEINDEX, in the order they are written.
constexpr ItemKey kItemFields[] = {
    {"DATA", MemoField::Data},      {"MEMO", MemoField::Messaggio},  {"SOUND", MemoField::Suono},
    {"FILE", MemoField::Programma}, {"FLAGS", MemoField::Opzioni},   {"X", MemoField::Sinistra},
    {"Y", MemoField::Alto},         {"UNIT", MemoField::Quantita},   {"UNIT_TYPE", MemoField::Unita},
    {"PREADV", MemoField::Colore},  {"IP", MemoField::Proprietario}, {"CAT", MemoField::Categoria},
};

QString itemSection(int n)
{
    return QStringLiteral("ITEM") + QString::number(n);
}

// An INI value cannot hold a line break: it would end the line and start a key of its own.
QString flat(const QString &value)
{
    if (!value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n')))
        return value;
    QString out = value;
    out.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

// Read side of an exchange file, with the lookup rules of the INI files (names without regard to
// case, the first of duplicate sections and keys wins, values trimmed). Indexed once, because an
// export of thousands of Memo has fourteen keys per Memo and a lookup by scanning the whole file
// for each would take minutes.
class ExchangeReader
{
public:
    explicit ExchangeReader(const QString &text)
    {
        QHash<QString, QString> *current = nullptr;
        for (const QString &raw : splitLines(text)) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                const qsizetype close = line.indexOf(QLatin1Char(']'));
                const QString name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed().toUpper();
                current = m_sections.contains(name) ? nullptr : &m_sections[name];
                continue;
            }
            if (!current || line.startsWith(QLatin1Char(';')))
                continue;
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq <= 0)
                continue;
            const QString key = line.left(eq).trimmed().toUpper();
            if (!key.isEmpty() && !current->contains(key))
                current->insert(key, line.mid(eq + 1).trimmed());
        }
    }

    // The numbers n of the sections "ITEMn" the file really holds, below `count`, in order.
    std::vector<int> itemNumbers(int count) const
    {
        std::vector<int> numbers;
        for (auto it = m_sections.cbegin(); it != m_sections.cend(); ++it) {
            const QString &name = it.key();
            if (!name.startsWith(QLatin1String("ITEM")))
                continue;
            bool ok = false;
            const int n = name.mid(4).toInt(&ok);
            if (ok && n >= 0 && n < count && itemSection(n).toUpper() == name)
                numbers.push_back(n);
        }
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    std::optional<QString> value(const QString &section, const QString &key) const
    {
        const auto s = m_sections.constFind(section.toUpper());
        if (s == m_sections.cend())
            return std::nullopt;
        const auto k = s->constFind(key.toUpper());
        if (k == s->cend())
            return std::nullopt;
        return *k;
    }

    QString text(const QString &section, const QString &key, const QString &fallback) const
    {
        return value(section, key).value_or(fallback);
    }

    // The leading integer of a value (sign and decimal digits), as the profile functions read it.
    int integer(const QString &section, const QString &key, int fallback) const
    {
        const std::optional<QString> v = value(section, key);
        if (!v)
            return fallback;
        qsizetype i = 0;
        bool negative = false;
        if (i < v->size() && (v->at(i) == QLatin1Char('-') || v->at(i) == QLatin1Char('+')))
            negative = v->at(i++) == QLatin1Char('-');
        const qsizetype digits = i;
        qint64 number = 0;
        while (i < v->size() && v->at(i) >= QLatin1Char('0') && v->at(i) <= QLatin1Char('9')) {
            number = number * 10 + (v->at(i).unicode() - '0');
            if (number > INT_MAX)
                return fallback;
            ++i;
        }
        if (i == digits)
            return fallback;
        return static_cast<int>(negative ? -number : number);
    }

private:
    QHash<QString, QHash<QString, QString>> m_sections;
};

} // namespace

QString withMexExtension(const QString &path)
{
    return replaceExtension(path, QStringLiteral(".mex"));
}

QByteArray encodeExchangeFile(const MemoList &list, const QDate &today, const LocaleFormats &formats)
{
    QString text;
    text.reserve(128 + qsizetype(list.size()) * 220);
    auto key = [&text](const QString &name, const QString &value) {
        text += name;
        text += QLatin1Char('=');
        text += flat(value);
        text += QStringLiteral("\r\n");
    };
    text += QStringLiteral("[INFO]\r\n");
    key(QStringLiteral("Type"), QStringLiteral("Vorteka Export Data File"));
    key(QStringLiteral("Data"), formatShortDate(today, formats));
    key(QStringLiteral("Version"), QStringLiteral("1.0"));
    // A snooze copy is the same Memo once more, due again on this station only: not exported.
    int total = 0;
    for (const MemoRecord &memo : list)
        total += memo.isSnoozeCopy() ? 0 : 1;
    key(QStringLiteral("TotalData"), QString::number(total));
    int n = 0;
    for (const MemoRecord &memo : list) {
        if (memo.isSnoozeCopy())
            continue;
        text += QLatin1Char('[') + itemSection(n++) + QStringLiteral("]\r\n");
        key(QStringLiteral("CHECKED"), memo.enabled ? QStringLiteral("1") : QStringLiteral("0"));
        key(QStringLiteral("IMAGEINDEX"), QString::number(memo.kind));
        for (const ItemKey &item : kItemFields)
            key(QString::fromLatin1(item.key), memo.field(item.field));
    }
    return text.toUtf8();
}

bool SaveMemoUniversal(const QString &path, const MemoList &list, DataFileEnv &env)
{
    const QScopedValueRollback<bool> running(env.state.SalvataggioInCorso, true);
    // Written whole over the old file instead of deleting it first: a failed export keeps it.
    const QByteArray bytes = encodeExchangeFile(list, env.clock.now().date(), env.formats);
    if (writeFileAtomically(path, bytes))
        return true;
    env.prompter.error(exchange_text::loadError(path));
    return false;
}

bool LoadMemoUniversal(const QString &path, MemoList &list, bool append, DataFileEnv &env)
{
    if (!QFileInfo::exists(path))
        return false;
    const QScopedValueRollback<bool> running(env.state.SalvataggioInCorso, true);
    QString text;
    if (!readTextFile(path, &text)) {
        env.prompter.error(exchange_text::loadError(path));
        return false;
    }
    const ExchangeReader file(text);
    // Only the items the file really holds: a count of a million over three items must not make a
    // million blank Memo.
    const std::vector<int> items = file.itemNumbers(file.integer(kInfo, QStringLiteral("TotalData"), 0));
    const auto count = static_cast<int>(items.size());
    const QString date = file.text(kInfo, QStringLiteral("Data"), QStringLiteral("0"));
    const QString version = file.text(kInfo, QStringLiteral("Version"), QStringLiteral("0"));
    if (env.prompter.question(exchange_text::askImport(date, version, QString::number(count)),
                              PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    if (count > MaxExchangeMemos) {
        env.prompter.error(exchange_text::loadError(path));
        return false;
    }
    if (!append)
        list.clear();
    const int first = list.size();

    const Moment now = env.clock.now();
    const MemoRecord fresh = newMemoRecord(now, env.formats);
    for (const int n : items) {
        const QString section = itemSection(n);
        MemoRecord memo = fresh;
        // Missing keys import as the documented defaults: disabled, kind 20, 30/12/1899.
        // A moment that cannot be read (a word, infinite, 1e300, the year 20000) is kept as
        // written, as the data file keeps it: never due, and reported with the others below.
        const QString moment = file.text(section, QStringLiteral("DATA"), QStringLiteral("0"));
        if (momentUnreadable(moment))
            memo.setUnreadableMoment(moment);
        else
            memo.setMoment(parseDateNumber(moment).value_or(0.0), env.formats);
        memo.enabled = file.integer(section, QStringLiteral("CHECKED"), 0) != 0;
        memo.kind = kindFromFile(file.integer(section, QStringLiteral("IMAGEINDEX"), MemoKind::Sconosciuto));
        memo.field(MemoField::Messaggio) = file.text(section, QStringLiteral("MEMO"), QString());
        for (const ItemKey &item : kItemFields) {
            if (item.field == MemoField::Data || item.field == MemoField::Messaggio)
                continue;
            memo.field(item.field) =
                file.text(section, QString::fromLatin1(item.key), memo.field(item.field));
        }
        list.append(std::move(memo));
    }
    reportUnreadableMoments(path, list, first, env);
    return true;
}

bool ActEsportaExecute(BackupEnv &env, const QString &chosenPath)
{
    const QString path = withMexExtension(chosenPath);
    if (QFileInfo::exists(path) && env.file.prompter.question(exchange_text::askOverwrite(path),
                                                              PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    if (!SaveMemoUniversal(path, env.list, env.file))
        return false;
    env.file.prompter.inform(exchange_text::exported(path));
    return true;
}

bool ActImportaExecute(BackupEnv &env, const QString &chosenPath)
{
    const QString path = withMexExtension(chosenPath);
    if (!QFileInfo::exists(path))
        return false;
    return importUnderLock(env, path, [&] { return LoadMemoUniversal(path, env.list, true, env.file); });
}

bool importUnderLock(BackupEnv &env, const QString &path, const std::function<bool()> &load)
{
    if (env.file.lock && !env.file.lock->acquire())
        return false;
    const bool loaded = load();
    if (loaded && env.file.prompter.question(exchange_text::askSaveImported(path), PromptButtons::YesNo) ==
                      PromptAnswer::Yes)
        NewSaveFile(env.file.state.dataFilePath, env.list, env.file);
    // The save releases the lock; without one it is released here.
    if (env.file.lock)
        env.file.lock->release();
    return loaded;
}

namespace exchange_text {

QString loadError(const QString &path)
{
    return QCoreApplication::translate("Exchange", "Errore nel caricamento del file :\n\n%1").arg(path);
}

QString askImport(const QString &date, const QString &version, const QString &count)
{
    return QCoreApplication::translate("Exchange",
                                       "Data creazione file        : %1\n\n"
                                       "Versione file          : %2\n\n"
                                       "Memo presenti nel file : %3\n\n"
                                       "I memo saranno aggiunti ai memo presenti nel database.\n\n"
                                       "Si desidera importare questi dati ?")
        .arg(date, version, count);
}

QString askOverwrite(const QString &path)
{
    return QCoreApplication::translate("Exchange",
                                       "Il file : \n\n%1\n\nè già presente sul disco. Si desidera "
                                       "sovrascrivere il file?")
        .arg(path);
}

QString exported(const QString &path)
{
    return QCoreApplication::translate("Exchange", "Il file : \n\n%1\n\nè stato salvato correttamente.")
        .arg(path);
}

QString askSaveImported(const QString &path)
{
    return QCoreApplication::translate("Exchange",
                                       "Il file : \n\n%1\n\nè stato importato correttamente.\n\n"
                                       "Si desidera salvare subito i dati importati nel database ?")
        .arg(path);
}

} // namespace exchange_text

} // namespace vorteka
