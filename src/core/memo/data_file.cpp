#include "memo/data_file.h"

#include "memo/data_file_reader.h"
#include "memo/store_interfaces.h"
#include "util/atomic_file.h"
#include "util/date_number.h"
#include "util/file_lock.h"
#include "util/product.h"
#include "util/prompt.h"
#include "util/text_file.h"
#include "util/text_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka {

namespace {

const QString kSignature19 = QStringLiteral("VORTEKA_LV_19");
const QString kSignature14 = QStringLiteral("VORTEKA_LV_14");
const QString kSignature13 = QStringLiteral("VORTEKA_LV_13");
const QString kSignature12 = QStringLiteral("VORTEKA_LV_12");
const QString kClosingLine = QStringLiteral("###");

// A text that begins with "#" after any number of blanks. The writer puts one more blank before
// it, so that no line begins with "#" and the blank taken away on reading restores the text.
bool blanksThenHash(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return i < text.size() && text.at(i) == QLatin1Char('#');
}

// GetDateFromFile after a load or save of `path`. Only the data file's own load or save notes its
// time: noting it after writing a backup or reading another file would hide a change that another
// station made to the data file meanwhile.
void getDateFromFile(DataFileState &state, const QString &path)
{
    if (!sameFilePath(path, state.dataFilePath))
        return;
    const QFileInfo info(state.dataFilePath);
    if (info.exists())
        state.DataFileMemo = info.lastModified();
}

// Anything at all at the name, a dangling link too: a copy is never made over it.
bool nameTaken(const QString &path)
{
    struct stat entry
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
}

// A copy of the bytes read, with the file's permissions (a private file stays private beside a
// shared one), written as every save is.
bool writeCopy(const DataFileContents &contents, const QString &copyPath, QString *error = nullptr)
{
    return writeCopyAtomically(copyPath, contents.source, contents.sourcePermissions, error);
}

// Keeps a copy of a file that could not be read whole, beside it, before the list read from it can
// be saved over it; tells the user where.
void keepDamagedCopy(const QString &path, const DataFileContents &contents, DataFileEnv &env)
{
    const QFileInfo info(path);
    const QString extension =
        info.suffix().isEmpty() ? QStringLiteral(".dat") : QLatin1Char('.') + info.suffix();
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    const Moment now = env.clock.now();
    QString copy = stem + NomeConData(QString(), QStringLiteral("_danneggiato"), extension, true, false, now);
    if (nameTaken(copy)) {
        QByteArray kept;
        if (readFileBytes(copy, &kept) && kept == contents.source)
            return; // already kept (the same file loaded again)
        copy = stem + NomeConData(QString(), QStringLiteral("_danneggiato"), extension, true, true, now);
    }
    QString error = QString::fromLocal8Bit(std::strerror(EEXIST));
    if (!nameTaken(copy) && writeCopy(contents, copy, &error)) {
        env.prompter.warn(datafile_text::damagedKept(path, copy));
        return;
    }
    env.prompter.warn(datafile_text::damagedNotKept(path, copy, error));
}

bool confirmLoad(int count, DataFileEnv &env)
{
    return env.prompter.question(datafile_text::askLoad(count), PromptButtons::YesNo, PromptIcon::Question,
                                 datafile_text::loadCaption()) == PromptAnswer::Yes;
}

// Copies the old file, as read, to `copyPath` unless that exists; tells the user when the copy was
// made.
void makeSafetyCopy(const DataFileContents &contents, const QString &copyPath, DataFileEnv &env)
{
    if (!nameTaken(copyPath) && writeCopy(contents, copyPath))
        env.prompter.inform(datafile_text::copyMade(copyPath));
}

void appendAll(MemoList &from, MemoList &to)
{
    to.takeAll(from);
}

bool load(const QString &path, MemoList &list, bool clear, bool ask, DataFileEnv &env, bool convert,
          DataFileContents *preread = nullptr);

// Versions 14 and older (NewCaricaListaAllarmi13, and below it NewCaricaListaAllarmi for version 12
// and CaricaListaAllarmi for files without header).
bool loadOlder(const QString &path, MemoList &list, bool clear, bool ask, DataFileEnv &env,
               DataFileContents &contents, bool rewrite)
{
    if (contents.layout == DataFileLayout::V14 || contents.layout == DataFileLayout::V13) {
        if (!clear && ask && !confirmLoad(contents.declaredCount, env))
            return false;
        // Stays in its old layout on disk until the next save writes version 19.
        if (!contents.complete)
            keepDamagedCopy(path, contents, env);
        appendAll(contents.memos, list);
        getDateFromFile(env.state, path);
        return true;
    }

    const QString copyPath = replaceExtension(path, QStringLiteral(".bck"));
    env.prompter.inform(datafile_text::conversion13(copyPath));
    makeSafetyCopy(contents, copyPath, env);
    if (contents.layout != DataFileLayout::V12) {
        env.prompter.inform(datafile_text::conversion12(copyPath));
        makeSafetyCopy(contents, copyPath, env);
    }
    if (!contents.complete)
        keepDamagedCopy(path, contents, env);

    // Rewrite the file in version 19 with its own Memo only (a merge must not write the rest of the
    // list into the file it reads), then read it back as the current layout.
    if (rewrite && NewSaveFile(path, contents.memos, env))
        return load(path, list, clear, ask, env, false);
    // Not rewritten: load what was read, the file stays as it was.
    if (!clear && ask && !confirmLoad(contents.memos.size(), env))
        return false;
    appendAll(contents.memos, list);
    return true;
}

bool load(const QString &path, MemoList &list, bool clear, bool ask, DataFileEnv &env, bool convert,
          DataFileContents *preread)
{
    if (env.state.SalvataggioInCorso || !QFileInfo::exists(path))
        return false;
    std::optional<DataFileContents> contents;
    {
        const QScopedValueRollback<bool> running(env.state.SalvataggioInCorso, true);
        // A conversion rewrites the file: an older layout is read again under the writers' lock.
        if (preread && (preread->layout == DataFileLayout::V19 || preread->layout == DataFileLayout::Empty))
            contents = std::move(*preread);
        else
            contents = readDataFile(path, env.readOptions());
        if (!contents)
            return false;
        if (clear)
            list.clear();
        if (contents->layout == DataFileLayout::Empty) {
            getDateFromFile(env.state, path);
            return false;
        }
    }
    if (contents->layout != DataFileLayout::V19) {
        if (!convert) // rewritten a moment ago, yet not in version 19: leave it alone
            return false;
        // Versions 12 and older are rewritten. A shared data file is rewritten under the shared
        // lock, taken before the file is read again: no other station writes it meanwhile. It is
        // taken while this load runs, so it does not reload the list from the file (which would
        // load it twice). When another station holds it, the file is loaded as it is, and
        // converted by a later load.
        const bool rewritten =
            contents->layout == DataFileLayout::V12 || contents->layout == DataFileLayout::NoHeader;
        const bool shared = env.lock && rewritten && sameFilePath(path, env.state.dataFilePath);
        bool sharedHeld = false;
        if (shared) {
            const QScopedValueRollback<bool> running(env.state.SalvataggioInCorso, true);
            sharedHeld = env.lock->acquire();
        }
        const auto releaseShared = qScopeGuard([&] {
            if (sharedHeld)
                env.lock->release();
        });
        // The conversion rewrites the file: read it again under the writers' lock, so that a
        // write made meanwhile by another program is converted too, not dropped.
        FileWriteLock writer(path);
        if (writer.lock(env.writerWaitMs) == FileWriteLock::Result::Busy) {
            env.prompter.error(datafile_text::fileInUse(path));
            return false;
        }
        if (writer.held() || sharedHeld) {
            const QScopedValueRollback<bool> running(env.state.SalvataggioInCorso, true);
            contents = readDataFile(path, env.readOptions());
            if (!contents)
                return false;
            if (contents->layout == DataFileLayout::V19 || contents->layout == DataFileLayout::Empty) {
                writer.unlock();
                return load(path, list, clear, ask, env, false);
            }
        }
        const QString copyPath = replaceExtension(path, QStringLiteral("_14.bck"));
        env.prompter.inform(datafile_text::conversion19(copyPath));
        makeSafetyCopy(*contents, copyPath, env);
        return loadOlder(path, list, clear, ask, env, *contents, !shared || sharedHeld);
    }
    if (!clear && ask && !confirmLoad(contents->declaredCount, env))
        return false;
    if (!contents->complete)
        keepDamagedCopy(path, *contents, env);
    appendAll(contents->memos, list);
    getDateFromFile(env.state, path);
    return true;
}

} // namespace

DataFileLayout layoutOfFirstLine(const QString &line)
{
    if (line.compare(kSignature19, Qt::CaseInsensitive) == 0)
        return DataFileLayout::V19;
    if (line.compare(kSignature14, Qt::CaseInsensitive) == 0)
        return DataFileLayout::V14;
    if (line.compare(kSignature13, Qt::CaseInsensitive) == 0)
        return DataFileLayout::V13;
    if (line.compare(kSignature12, Qt::CaseInsensitive) == 0)
        return DataFileLayout::V12;
    return DataFileLayout::NoHeader;
}

std::optional<DataFileContents> readDataFile(const QString &path, const DataFileReadOptions &options,
                                             QString *error)
{
    QByteArray bytes;
    FilePermissions permissions;
    if (!readFileBytes(path, &bytes, error, &permissions))
        return std::nullopt;
    DataFileContents contents = parseDataFile(withoutByteOrderMark(bytes), options);
    const bool current = contents.layout == DataFileLayout::V19 || contents.layout == DataFileLayout::Empty;
    if (!current || !contents.complete) {
        contents.source = std::move(bytes);
        contents.sourcePermissions = permissions;
    }
    return contents;
}

namespace {

// Appends a field's text as one line in UTF-8. No field may hold a line break: it would shift
// every later line of the file, so a break is written as a blank.
void appendLine(QByteArray &out, QStringView text)
{
    // Most texts are ASCII: copied byte by byte, with no UTF-8 copy made first (making one per
    // field was most of the time of a long list's save).
    const qsizetype at = out.size();
    out.resize(at + text.size() + 2);
    char *dst = out.data() + at;
    const char16_t *src = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = src[i];
        if (c >= 0x80 || c == u'\r' || c == u'\n') {
            out.resize(at);
            QString flat = text.toString();
            flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            out += flat.toUtf8();
            out += "\r\n";
            return;
        }
        dst[i] = static_cast<char>(c);
    }
    dst[text.size()] = '\r';
    dst[text.size() + 1] = '\n';
}

} // namespace

QByteArray encodeDataFile(const MemoList &list)
{
    QByteArray out;
    out.reserve(64 + qsizetype(list.size()) * 160);
    inLargePages(out);
    appendLine(out, kSignature19);
    appendLine(out, QString::number(list.size()));
    appendLine(out, kClosingLine);
    // Each record and its texts are asked for a few Memo ahead (a sorted list is walked out of
    // its order in memory).
    for (int i = 0; i < list.size(); ++i) {
        list.readAhead(i);
        for (const int field : kFieldsV19)
            list.prefetchField(i + MemoList::kTextsAhead, field);
        const MemoRecord &memo = *list.at(i);
        appendLine(out, memo.enabled ? u"1" : u"0");
        appendLine(out, QString::number(memo.kind));
        // Older readers take a line that begins with "#" for the end of the list: such a text
        // (also an unreadable moment kept as written) is written after one blank, which this
        // reader takes away again.
        const QString &moment = memo.field(MemoField::Data);
        if (blanksThenHash(moment))
            appendLine(out, QLatin1Char(' ') + moment);
        else
            appendLine(out, moment);
        for (const int field : kFieldsV19) {
            const QString &text = memo.field(field);
            if (blanksThenHash(text))
                appendLine(out, QLatin1Char(' ') + text);
            else
                appendLine(out, text);
        }
        appendLine(out, kClosingLine);
    }
    return out;
}

DataFileReadOptions DataFileEnv::readOptions() const
{
    return DataFileReadOptions{formats, clock.now(), panBackColor};
}

bool sameFilePath(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

QString canonicalDataFilePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString file = info.canonicalFilePath();
    if (!file.isEmpty())
        return file;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : folder + QLatin1Char('/') + info.fileName();
}

bool sameFileOnDisk(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return canonicalDataFilePath(a) == canonicalDataFilePath(b);
}

QString replaceExtension(const QString &path, const QString &extension)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot > slash && dot > slash + 1)
        return path.left(dot) + extension;
    return path + extension;
}

namespace {

// A file whose owner made it read-only (no write permission bit left, or none for us): a save
// must not replace it behind the owner's back, as the rename over it would.
bool writeProtected(const QString &path)
{
    struct stat st
    {
    };
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(name.constData(), W_OK) != 0 && errno == EACCES;
}

} // namespace

bool NewSaveFile(const QString &path, const MemoList &list, DataFileEnv &env)
{
    if (env.lock && !env.lock->acquire()) {
        env.prompter.error(datafile_text::databaseBusy());
        return false;
    }
    bool saved = false;
    {
        const QScopedValueRollback<bool> running(env.state.SalvataggioInCorso, true);
        // A failed save of the data file is reported once: the monitor tick retries it every few
        // seconds, and the user needs one message, not a stream of them. Saves the user asks for
        // elsewhere (backups, copies) are always reported.
        const bool dataFile =
            sameFilePath(path, env.state.dataFilePath) || sameFilePath(path, env.state.recoveryPath);
        const bool reported = dataFile && sameFilePath(path, env.state.failingSavePath);
        QString error;
        QString problem;
        // Inside the shared lock: one writer at a time on this machine as well.
        FileWriteLock writer(path);
        if (writer.lock(env.writerWaitMs) == FileWriteLock::Result::Busy)
            problem = datafile_text::fileInUse(path);
        else if (writeProtected(path))
            problem = datafile_text::readOnlyFile(path);
        else
            saved = writeFileAtomically(path, encodeDataFile(list), &error);
        writer.unlock();
        if (saved) {
            getDateFromFile(env.state, path);
            if (sameFilePath(path, env.state.dataFilePath))
                env.state.ModificheDB = 0;
            if (sameFilePath(path, env.state.failingSavePath))
                env.state.failingSavePath.clear();
        } else {
            if (!reported) {
                if (!problem.isEmpty()) {
                    env.prompter.error(problem);
                } else {
                    env.prompter.error(datafile_text::saveFailed(path));
                    if (env.notificaErrori && !error.isEmpty())
                        env.prompter.error(error);
                }
            }
            if (dataFile)
                env.state.failingSavePath = path;
        }
    }
    if (env.lock)
        env.lock->release();
    return saved;
}

QString recoveryPathFor(const QString &dataFile, const Moment &now)
{
    const QFileInfo info(dataFile);
    const QString extension =
        info.suffix().isEmpty() ? QStringLiteral(".dat") : QLatin1Char('.') + info.suffix();
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
           NomeConData(QString(), QStringLiteral("_recupero"), extension, true, true, now);
}

bool NewCaricaListaAllarmi19(const QString &path, MemoList &list, bool clear, bool ask, DataFileEnv &env)
{
    const int from = clear ? 0 : list.size();
    const bool loaded = load(path, list, clear, ask, env, true);
    if (loaded)
        reportUnreadableMoments(path, list, from, env);
    return loaded;
}

bool NewCaricaListaAllarmi19(const QString &path, MemoList &list, bool clear, bool ask, DataFileEnv &env,
                             DataFileContents &&preread)
{
    const int from = clear ? 0 : list.size();
    const bool loaded = load(path, list, clear, ask, env, true, &preread);
    if (loaded)
        reportUnreadableMoments(path, list, from, env);
    return loaded;
}

void reportUnreadableMoments(const QString &path, const MemoList &list, int from, DataFileEnv &env)
{
    constexpr int kListed = 10;
    QStringList memos;
    for (int i = std::max(from, 0); i < list.size(); ++i) {
        const MemoRecord &memo = *list.at(i);
        if (!momentUnreadable(memo))
            continue;
        // Another station's private Memo is never shown here: not even its message.
        const QString what = memo.isPublic() ? singleLineMessage(memo.field(MemoField::Messaggio)).left(60)
                                             : QCoreApplication::translate("DataFile", "(Memo privato)");
        memos.append(QStringLiteral("%1 : %2").arg(memo.field(MemoField::Data).left(40), what));
    }
    const QString seen = memos.join(QLatin1Char('\n'));
    if (seen == env.state.unreadableReported)
        return;
    env.state.unreadableReported = seen;
    if (memos.isEmpty())
        return;
    const auto count = static_cast<int>(memos.size());
    if (count > kListed) {
        memos.resize(kListed);
        memos.append(QCoreApplication::translate("DataFile", "... e altri %1").arg(count - kListed));
    }
    env.prompter.warn(datafile_text::unreadableMoments(path, count, memos));
}

namespace datafile_text {

QString conversion19(const QString &copyPath)
{
    return QCoreApplication::translate(
               "DataFile",
               "Il Formato dell'Elenco dei Memo appartiene ad una versione precedente.\n\n"
               "Il programma caricherà comunque l'elenco dei Memo, e lo convertirà nel nuovo formato.\n\n"
               "Verrà creato inoltre un file di sicurezza che sarà nominato\n\n%1\n\n"
               "con il quale sarà possibile ripristinare i dati salvati fino ad ora.")
        .arg(copyPath);
}

QString conversion13(const QString &copyPath)
{
    return QCoreApplication::translate(
               "DataFile",
               "Il Formato dell'Elenco dei Memo appartiene ad una versione precedente alla 1.3 di "
               "Vorteka.\n\n"
               "Il programma caricherà comunque l'elenco dei Memo, e lo convertirà nel nuovo formato.\n\n"
               "Verrà creato inoltre un file di sicurezza che sarà nominato\n\n%1\n\n"
               "con il quale sarà possibile ripristinare i dati salvati fino ad ora.")
        .arg(copyPath);
}

QString conversion12(const QString &copyPath)
{
    return QCoreApplication::translate(
               "DataFile",
               "Il Formato dell'Elenco dei Memo appartiene ad una versione precedente alla 1.2 di "
               "Vorteka.\n\n"
               "Il programma caricherà comunque l'elenco dei Memo, e lo convertirà nel nuovo formato.\n\n"
               "Verrà creato inoltre un file di sicurezza che sarà nominato\n\n%1\n\n"
               "con il quale sarà possibile ripristinare i dati salvati fino ad ora nel caso in cui ci siano "
               "problemi con questo aggiornamento.")
        .arg(copyPath);
}

QString copyMade(const QString &copyPath)
{
    return QCoreApplication::translate("DataFile",
                                       "Il file :\n\n%1\n\nè stato creato come Salvataggio del file nel "
                                       "vecchio formato.")
        .arg(copyPath);
}

QString askLoad(int count)
{
    return QCoreApplication::translate("DataFile", "Il file selezionato contiene : %1 MEMO.\n\n"
                                                   "Si desidera procedere con il caricamento?")
        .arg(count);
}

QString loadCaption()
{
    return QCoreApplication::translate("DataFile", "%1 - Caricamento Memo").arg(product::titoloProgramma());
}

QString unreadableMoments(const QString &path, int count, const QStringList &memos)
{
    return QCoreApplication::translate(
               "DataFile", "Nel file :\n\n%1\n\nla data di %2 Memo non è leggibile:\n\n%3\n\n"
                           "Questi Memo compaiono in elenco come \"%4\" e non vengono mai attivati "
                           "finché la data non viene corretta con \"Modifica\". Il testo della data "
                           "resta nel file così come è scritto.")
        .arg(path, QString::number(count), memos.join(QLatin1Char('\n')), unreadableMomentText());
}

QString saveFailed(const QString &path)
{
    return QCoreApplication::translate("DataFile", "Errore nel salvataggio del database Memo :\n\n%1")
        .arg(path);
}

QString databaseBusy()
{
    return QCoreApplication::translate("DataFile", "Salvataggio modifiche non possibile, database occupato!");
}

QString fileInUse(const QString &path)
{
    return QCoreApplication::translate("DataFile",
                                       "Salvataggio modifiche non possibile: il file dei Memo :\n\n%1\n\n"
                                       "è in uso da un altro programma (ad esempio vorteka-cli).\n\n"
                                       "Le modifiche restano in attesa e saranno salvate appena possibile.")
        .arg(path);
}

QString readOnlyFile(const QString &path)
{
    return QCoreApplication::translate("DataFile",
                                       "Salvataggio modifiche non possibile: il file dei Memo :\n\n%1\n\n"
                                       "è protetto in scrittura (sola lettura).\n\n"
                                       "Le modifiche restano in attesa: rimuovere la protezione dal file per "
                                       "salvarle.")
        .arg(path);
}

QString openFailed(const QString &path, const QString &reason, const QString &recoveryPath)
{
    return QCoreApplication::translate(
               "DataFile", "Impossibile aprire il file dei Memo :\n\n%1\n\n%2\n\n"
                           "L'elenco dei Memo resta in memoria: i Memo creati o modificati saranno "
                           "salvati nel file di recupero :\n\n%3\n\n"
                           "finché il file dei Memo non sarà di nuovo utilizzabile.")
        .arg(path, reason, recoveryPath);
}

QString damagedKept(const QString &path, const QString &copyPath)
{
    return QCoreApplication::translate(
               "DataFile", "Il file dei Memo :\n\n%1\n\n"
                           "è danneggiato o incompleto: sono stati caricati solo i Memo leggibili.\n\n"
                           "Una copia del file originale è stata conservata nel file :\n\n%2")
        .arg(path, copyPath);
}

QString damagedNotKept(const QString &path, const QString &copyPath, const QString &error)
{
    return QCoreApplication::translate(
               "DataFile", "Il file dei Memo :\n\n%1\n\n"
                           "è danneggiato o incompleto: sono stati caricati solo i Memo leggibili.\n\n"
                           "Non è stato possibile conservarne una copia nel file :\n\n%2\n\n%3\n\n"
                           "Salvando l'elenco, i dati non letti andranno persi.")
        .arg(path, copyPath, error);
}

} // namespace datafile_text

} // namespace vorteka
