#include "memo/data_file_reader.h"

#include "memo/moment_texts.h"
#include "memo/recurrence.h"
#include "util/date_number.h"
#include "util/number_text.h"
#include "util/text_file.h"

#include <charconv>
#include <climits>
#include <cstring>

namespace vorteka {

namespace {

constexpr qint64 kMsPerDay = 86400000;

// Text fields of a Memo after its enabled, kind and moment lines, by layout.
constexpr int kFields13[] = {MemoField::Messaggio, MemoField::Suono,    MemoField::Programma,
                             MemoField::Opzioni,   MemoField::Sinistra, MemoField::Alto,
                             MemoField::Quantita,  MemoField::Unita,    MemoField::Colore};
constexpr int kFields12[] = {MemoField::Messaggio, MemoField::Suono, MemoField::Programma,
                             MemoField::Opzioni};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool startsWith(QByteArrayView line, char c)
{
    return !line.isEmpty() && line.front() == c;
}

// The leading decimal digits of a line as a number; nothing when it has none. Values beyond an int
// are capped, so a count line of absurd length cannot overflow.
std::optional<int> leadingNumber(QByteArrayView line)
{
    qint64 value = 0;
    qsizetype i = 0;
    while (i < line.size() && isDigit(line.at(i))) {
        value = qMin<qint64>(value * 10 + (line.at(i) - '0'), INT_MAX);
        ++i;
    }
    if (i == 0)
        return std::nullopt;
    return static_cast<int>(value);
}

// A text that begins with "#" after any number of blanks. The writer puts one more blank before
// it, so that no line begins with "#" and the blank taken away on reading restores the text.
bool blanksThenHash(QByteArrayView line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == ' ')
        ++i;
    return i < line.size() && line.at(i) == '#';
}

bool blank(QByteArrayView line)
{
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return DataFileReader::text(line).trimmed().isEmpty();
        if (c != ' ' && (c < '\t' || c > '\r'))
            return false;
    }
    return true;
}

// "digits" or "digits,digits" / "digits.digits": the way every writer of the file puts a moment.
// Read without a text or a locale; correctly rounded, as the general reader rounds.
std::optional<double> plainNumber(QByteArrayView line)
{
    char buffer[40];
    if (line.isEmpty() || line.size() >= qsizetype(sizeof buffer) || !isDigit(line.front()) ||
        !isDigit(line.back()))
        return std::nullopt;
    bool separator = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c == '.' || c == ',') {
            if (separator)
                return std::nullopt;
            separator = true;
            buffer[i] = '.';
        } else if (isDigit(c)) {
            buffer[i] = c;
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(buffer, buffer + line.size(), value);
    if (ec != std::errc() || end != buffer + line.size())
        return std::nullopt;
    return value;
}

// parseDateNumber of a moment as the writer puts it, read without a locale when it is plain digits.
std::optional<double> writtenNumber(const QString &text)
{
    char buffer[40];
    const qsizetype size = text.size();
    bool ascii = size < qsizetype(sizeof buffer);
    for (qsizetype i = 0; ascii && i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        ascii = c < 0x80;
        buffer[i] = static_cast<char>(c);
    }
    if (ascii) {
        if (const std::optional<double> value = plainNumber(QByteArrayView(buffer, size)))
            return isMemoDateNumber(*value) ? value : std::nullopt;
    }
    return parseDateNumber(text);
}

// LeggiDataMemo of a moment as the writer puts it.
double readBack(const QString &text, const Moment &now)
{
    if (text.isEmpty())
        return LeggiDataMemo(text, now);
    return writtenNumber(text).value_or(kUnreadableMomentNumber);
}

} // namespace

struct DataFileReader::State
{
    State(QByteArrayView data, const DataFileReadOptions &readOptions)
        : bytes(data)
        , options(readOptions)
        , fresh(newMemoRecord(readOptions.now, readOptions.formats))
    {}

    QByteArrayView bytes;
    qsizetype pos = 0;
    const DataFileReadOptions &options;
    MemoRecord fresh;
    char separator = 0; // the decimal separator the writer uses, when a single ASCII character
    int declared = 0;
    qint64 maxMemos = INT_MAX;
    qint64 read = 0;
    bool ended = false;
    bool complete = true;
    MomentTexts moments{options.formats};
    std::array<std::pair<QByteArrayView, QString>, MemoField::Count> lastFields;

    std::optional<QByteArrayView> nextLine()
    {
        // CR LF, LF alone and CR alone end a line, as splitLines.
        if (pos >= bytes.size())
            return std::nullopt;
        const char *begin = bytes.data() + pos;
        const qsizetype rest = bytes.size() - pos;
        qsizetype length = 0;
        while (length < rest && begin[length] != '\n' && begin[length] != '\r')
            ++length;
        qsizetype step = length;
        if (length < rest)
            step += (begin[length] == '\r' && length + 1 < rest && begin[length + 1] == '\n') ? 2 : 1;
        pos += step;
        return QByteArrayView(begin, length);
    }

    // LeggiDataMemo over the bytes of a moment line.
    double moment(QByteArrayView line, bool *plain) const
    {
        *plain = false;
        if (const std::optional<double> value = plainNumber(line)) {
            if (!isMemoDateNumber(*value))
                return kUnreadableMomentNumber;
            // Written back unchanged when it has the writer's separator, no leading or trailing
            // zero and at most 15 digits: such a number prints as the very same digits.
            qsizetype sep = line.indexOf('.');
            if (sep < 0)
                sep = line.indexOf(',');
            *plain = line.front() != '0' && line.size() - (sep >= 0 ? 1 : 0) <= 15 &&
                     (sep < 0 || (line.at(sep) == separator && line.back() != '0'));
            return *value;
        }
        return LeggiDataMemo(DataFileReader::text(line), options.now);
    }

    void finish(bool brokeOff, DataFileLayout layout)
    {
        ended = true;
        bool leftOver = false;
        if (!brokeOff) {
            while (!leftOver) {
                const std::optional<QByteArrayView> line = nextLine();
                if (!line)
                    break;
                leftOver = !blank(*line);
            }
        }
        if (layout == DataFileLayout::NoHeader)
            declared = static_cast<int>(read);
        complete = !brokeOff && !leftOver && read >= declared;
    }

    bool readMoment(MemoLines &memo, DataFileLayout layout)
    {
        if (layout != DataFileLayout::NoHeader) {
            std::optional<QByteArrayView> line = nextLine();
            if (!line || startsWith(*line, '#'))
                return false;
            // An unreadable moment beginning with "#" is written after a blank, as the fields are.
            if (layout == DataFileLayout::V19 && startsWith(*line, ' ') && blanksThenHash(*line))
                line = line->sliced(1);
            bool plain = false;
            memo.moment = line->isEmpty() ? 0.0 : moment(*line, &plain);
            memo.unreadableMoment = memo.moment == kUnreadableMomentNumber;
            memo.momentText = plain || memo.unreadableMoment ? *line : QByteArrayView();
            memo.hasMoment = true;
            return true;
        }
        // The oldest layout stores the date and time texts of Windows (usually four-digit years):
        // read them leniently, so a readable date never turns into "now".
        const std::optional<QByteArrayView> date = nextLine();
        if (!date || startsWith(*date, '#'))
            return false;
        const std::optional<QByteArrayView> time = nextLine();
        if (!time)
            return false;
        const std::optional<QDate> day = parseDateLenient(DataFileReader::text(*date), options.formats);
        if (day) {
            const std::optional<QTime> at = parseTimeLenient(DataFileReader::text(*time), options.formats);
            memo.moment = dateNumberFromMoment(makeMoment(*day, at.value_or(QTime(0, 0))));
        } else if (blank(*date) && blank(*time)) {
            memo.moment = 0.0; // as an empty moment line reads
        } else {
            memo.moment = kUnreadableMomentNumber;
            memo.unreadableMoment = true;
            memo.momentText = *date;
            memo.momentTime = *time;
        }
        memo.hasMoment = true;
        return true;
    }

    // One Memo after its enabled line. False when the file broke off inside the Memo (the Memo
    // keeps what was read, as the loader always did).
    bool readBody(MemoLines &memo, DataFileLayout layout)
    {
        std::optional<QByteArrayView> line = nextLine();
        if (!line || startsWith(*line, '#'))
            return false;
        int kind = MemoKind::Sconosciuto;
        if (!line->isEmpty()) {
            kind = leadingNumber(*line).value_or(MemoKind::Sconosciuto);
            // Version 13 had no "Quadrimestrale": its kinds 8 to 16 are one lower than today's.
            if (layout == DataFileLayout::V13 && kind >= 8 && kind <= 16)
                ++kind;
        }
        memo.kind = kindFromFile(kind);
        if (!readMoment(memo, layout))
            return false;

        const int *fields = kFieldsV19;
        int count = std::size(kFieldsV19);
        if (layout == DataFileLayout::V14 || layout == DataFileLayout::V13) {
            fields = kFields13;
            count = std::size(kFields13);
        } else if (layout == DataFileLayout::V12 || layout == DataFileLayout::NoHeader) {
            fields = kFields12;
            count = std::size(kFields12);
        }
        for (int i = 0; i < count; ++i) {
            line = nextLine();
            if (!line)
                return false;
            // Read by position: a text that begins with "#" is a text like any other here. The
            // writer puts a blank before such a text for the older readers.
            QByteArrayView &field = memo.fields[static_cast<std::size_t>(fields[i])];
            if (layout == DataFileLayout::V19 && startsWith(*line, ' ') && blanksThenHash(*line))
                field = line->sliced(1);
            else if (!line->isEmpty())
                field = *line;
        }
        // The closing line; a last Memo without it is still whole.
        nextLine();
        return true;
    }

    // The text of a field line; a text equal to the same field's in the Memo before is shared
    // with it, as most fields repeat from Memo to Memo ("0", the colour, the category).
    QString fieldText(std::size_t field, QByteArrayView line)
    {
        auto &[seen, text] = lastFields[field];
        if (seen != line) {
            seen = line;
            text = DataFileReader::text(line);
        }
        return text;
    }
};

DataFileReader::DataFileReader(QByteArrayView bytes, const DataFileReadOptions &options)
    : m_state(new State(bytes, options))
{
    const QString &separator = options.formats.decimalSeparator;
    if (separator.isEmpty())
        m_state->separator = '.';
    else if (separator.size() == 1 && separator.at(0).unicode() < 0x80)
        m_state->separator = static_cast<char>(separator.at(0).unicode());

    const std::optional<QByteArrayView> first = m_state->nextLine();
    if (!first) {
        m_state->ended = true;
        return;
    }
    m_layout = layoutOfFirstLine(text(*first));
    if (m_layout == DataFileLayout::NoHeader) {
        m_state->pos = 0; // the first line is already the first Memo's
        return;
    }
    // The count, "###", then at most count + 1 Memo (the loader has always read one beyond the
    // count, so a file with more Memo than its count loads one extra).
    if (const std::optional<QByteArrayView> count = m_state->nextLine())
        m_state->declared = leadingNumber(*count).value_or(0);
    m_state->maxMemos = qint64(m_state->declared) + 1;
    m_state->nextLine();
}

DataFileReader::~DataFileReader() = default;

int DataFileReader::declaredCount() const
{
    return m_layout == DataFileLayout::NoHeader ? static_cast<int>(m_state->read) : m_state->declared;
}

bool DataFileReader::complete() const
{
    return m_state->complete;
}

bool DataFileReader::next(MemoLines &memo)
{
    State &s = *m_state;
    if (s.ended)
        return false;
    const qsizetype start = s.pos;
    const std::optional<QByteArrayView> enabled = s.read < s.maxMemos ? s.nextLine() : std::nullopt;
    if (!enabled || enabled->isEmpty() || startsWith(*enabled, '#')) {
        s.pos = enabled ? start : s.pos; // the end of the list: what follows is checked from here
        s.finish(false, m_layout);
        return false;
    }
    memo = MemoLines{};
    memo.enabled = startsWith(*enabled, '1');
    const bool whole = s.readBody(memo, m_layout);
    ++s.read;
    if (!whole)
        s.finish(true, m_layout);
    return true;
}

MemoRecord DataFileReader::record(const MemoLines &lines) const
{
    MemoRecord memo = m_state->fresh;
    memo.enabled = lines.enabled;
    memo.kind = lines.kind;
    if (lines.unreadableMoment) {
        // Kept as written: the date and the time of the oldest layout joined by one blank.
        QString written = text(lines.momentText);
        if (m_layout == DataFileLayout::NoHeader)
            written += QLatin1Char(' ') + text(lines.momentTime);
        memo.setUnreadableMoment(written);
    } else if (lines.hasMoment) {
        m_state->moments.setMoment(memo, lines.moment, QString::fromLatin1(lines.momentText));
    }
    for (std::size_t f = 0; f < lines.fields.size(); ++f) {
        if (!lines.fields[f].isEmpty())
            memo.fields[f] = m_state->fieldText(f, lines.fields[f]);
    }
    if (m_layout == DataFileLayout::V19) {
        QString &colour = memo.field(MemoField::Colore);
        if (colour.isEmpty() || colour == QLatin1String("0"))
            colour = QString::number(m_state->options.panBackColor);
    }
    return memo;
}

QString DataFileReader::text(QByteArrayView line)
{
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return decodeLine(line);
    }
    return QString::fromLatin1(line);
}

DataFileContents parseDataFile(QByteArrayView bytes, const DataFileReadOptions &options)
{
    DataFileReader reader(bytes, options);
    DataFileContents out;
    out.layout = reader.layout();
    MemoLines lines;
    while (reader.next(lines))
        out.memos.append(reader.record(lines));
    out.declaredCount = reader.declaredCount();
    out.complete = reader.complete();
    return out;
}

DataFileContents parseDataFile(const QStringList &lines, const DataFileReadOptions &options)
{
    // Each line ended, so that even empty last lines stay lines.
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return parseDataFile(QByteArrayView(bytes), options);
}

std::optional<MemoRecord> nextDueInFile(QByteArrayView bytes, const DataFileReadOptions &options,
                                        const Moment &catchUpNow, const Moment &now,
                                        const QString &marcaPostazione, bool *complete)
{
    const LocaleFormats &formats = options.formats;
    const qint64 catchUpThreshold = pastThresholdMs(catchUpNow);
    const qint64 threshold = pastThresholdMs(now);
    const QString freshMoment = newMemoRecord(options.now, formats).field(MemoField::Data);
    DataFileReader reader(bytes, options);
    MemoRecord steps; // the kind and custom step of the Memo at hand, for the recurrence
    std::optional<MemoLines> best;
    double bestKey = 0;
    MemoLines memo;
    while (reader.next(memo)) {
        // What the loader, the catch-up and the search would make of this Memo: disabled, expired
        // and PostIT Memo and those of another station are never due.
        if (!memo.enabled || memo.kind == MemoKind::Scaduto || memo.kind == MemoKind::PostIT)
            continue;
        const QByteArrayView owner = memo.fields[MemoField::Proprietario];
        if (!owner.isEmpty() && owner != QByteArrayView("0") &&
            !isOwnMark(DataFileReader::text(owner), marcaPostazione))
            continue;
        if (memo.unreadableMoment)
            continue; // never due
        // Field 6 as the loader writes it, read back by the catch-up.
        QString written;
        double key = memo.moment;
        if (!memo.hasMoment || memo.momentText.isEmpty()) {
            written = memo.hasMoment ? numberToText(memo.moment, formats) : freshMoment;
            key = readBack(written, catchUpNow);
        }
        const bool past = msFromDateNumber(key) < catchUpThreshold;
        if (past && memo.kind == MemoKind::Singolo)
            continue; // expired by the catch-up
        if (past) {
            steps.kind = memo.kind;
            if (memo.kind == MemoKind::Personalizzato) {
                steps.field(MemoField::Quantita) = DataFileReader::text(memo.fields[MemoField::Quantita]);
                steps.field(MemoField::Unita) = DataFileReader::text(memo.fields[MemoField::Unita]);
            }
            const double next = firstOccurrenceFrom(steps, key, catchUpThreshold);
            // Written with 15 digits a moment moves by far less than this: one beyond the best so
            // far cannot win, and is not written at all.
            if (best && next > bestKey + 1e-6)
                continue;
            if (next != key)
                written = numberToText(next, formats);
        }
        if (!written.isEmpty()) {
            if (msFromDateNumber(readBack(written, now)) < threshold)
                continue;
            key = writtenNumber(written).value_or(0.0);
        } else if (msFromDateNumber(key) < threshold) {
            continue;
        }
        // The list's sort is stable: of equal moments the first in the file wins.
        if (!best || key < bestKey) {
            best = memo;
            bestKey = key;
        }
    }
    if (complete)
        *complete = reader.complete();
    if (!best)
        return std::nullopt;
    MemoList one;
    one.append(reader.record(*best));
    AllineaMemoScaduti(one, catchUpNow, formats);
    return std::move(*one.at(0));
}

} // namespace vorteka
