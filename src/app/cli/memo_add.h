#pragma once

#include "util/clock.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace vorteka {
class MemoList;
struct LocaleFormats;
struct MemoRecord;
} // namespace vorteka

namespace vorteka::cli {

// A Memo added from the command line: the values the editor would collect.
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
};

// What a running program answers to a Memo request besides 1 (added) and 2 (refused): the
// request names another data file than the program's; the request only asked whether the named
// file is the program's, and it is.
inline constexpr int kMemoOtherFile = 3;
inline constexpr int kMemoOwnFile = 4;

// The question "is this your data file?".
QByteArray encodeDataFileProbe(const QString &dataFile);
// What a running program whose data file is `ownDataFile` answers before it looks at the Memo:
// kMemoOtherFile when the request names another file (compared on disk), kMemoOwnFile to the
// question when it names ours; nothing when the request is a Memo for this program.
std::optional<int> answerForDataFile(const QByteArray &payload, const QString &ownDataFile);

// The kind by its Italian name ("Settimanale", any case) or its number; only the kinds the editor
// offers.
std::optional<int> kindFromText(const QString &text);

// The colour of --colour as a Windows colour value (0x00BBGGRR): a number in any C notation
// (decimal, 0x hex, 0 octal), as before, or a web colour "#RRGGBB"; nothing when unreadable.
std::optional<int> colourFromText(const QString &text);

// What makes a request unfit to add, in words for the user; empty when it is fine.
QString validate(const MemoAddRequest &request);

// The payload of the command channel's Memo request (a JSON object), and back. Decoding refuses
// anything that does not validate.
QByteArray encodeMemoAdd(const MemoAddRequest &request);
std::optional<MemoAddRequest> decodeMemoAdd(const QByteArray &payload, QString *error = nullptr);

// Adds the Memo to the list as the editor does for a new Memo (the caller sorts, searches the
// next Memo and saves). Returns the new record.
MemoRecord *addMemo(MemoList &list, const MemoAddRequest &request, const Moment &now,
                    const LocaleFormats &formats, const QString &marcaPostazione, QChar marker,
                    int defaultColour);

} // namespace vorteka::cli
