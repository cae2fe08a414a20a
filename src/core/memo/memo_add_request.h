#pragma once

// A Memo added from the command line, as it travels over the command channel to a running
// program: the request, its payload and the answers besides "added" and "refused".

#include "memo/memo_edit.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace vorteka {

// A Memo added from the command line: the values the editor would collect, less its priority
// and its place on top (a PostIT from the command line is always on top, of normal priority).
struct MemoAddRequest
{
    QDate date;
    QTime time;
    int kind = 0;
    QString message; // with real line breaks
    QString sound;
    QString program;
    bool exeOnly = false;
    bool shutDown = false;
    bool privato = false;
    QString category = QStringLiteral("Memo");
    std::optional<int> colour; // Windows colour; none: the Memo window background
    int quantity = 1;
    int unit = 0;
    // The data file the Memo is meant for (canonical path); empty: whatever file the running
    // program uses. A program whose data file is another one answers kMemoOtherFile.
    QString dataFile;

    // The Memo's values; `background` is the colour of a request that names none.
    MemoValues values(int background) const;
};

// What a running program answers to a Memo request besides 1 (added) and 2 (refused): the
// request names another data file than the program's; the request only asked whether the named
// file is the program's, and it is; the Memo was added but its save was refused (it waits in the
// program, which saves it as soon as it can, and the same request handed over again is not
// added a second time).
inline constexpr int kMemoOtherFile = 3;
inline constexpr int kMemoOwnFile = 4;
inline constexpr int kMemoAddedNotSaved = 5;

// The question "is this your data file?".
QByteArray encodeDataFileProbe(const QString &dataFile);
// What a running program whose data file is `ownDataFile` answers before it looks at the Memo:
// kMemoOtherFile when the request names another file (compared on disk), kMemoOwnFile to the
// question when it names ours; nothing when the request is a Memo for this program.
std::optional<int> answerForDataFile(const QByteArray &payload, const QString &ownDataFile);

// What makes a request unfit to add, in words for the user; empty when it is fine. Every check
// runs: the values come from outside the program.
QString memoAddProblem(const MemoAddRequest &request);

// The payload of the command channel's Memo request (a JSON object), and back. Decoding refuses
// anything that does not validate.
QByteArray encodeMemoAdd(const MemoAddRequest &request);
std::optional<MemoAddRequest> decodeMemoAdd(const QByteArray &payload, QString *error = nullptr);

// Adds the Memo to the list as the editor does for a new Memo (the caller sorts, searches the
// next Memo and saves). Returns the new record.
MemoRecord *addMemo(MemoList &list, const MemoAddRequest &request, const Moment &now,
                    const LocaleFormats &formats, const QString &marcaPostazione, QChar marker,
                    int defaultColour);

} // namespace vorteka
