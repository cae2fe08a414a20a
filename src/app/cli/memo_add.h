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
};

// The kind by its Italian name ("Settimanale", any case) or its number; only the kinds the editor
// offers.
std::optional<int> kindFromText(const QString &text);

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
