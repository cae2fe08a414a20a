/*
 * Parses INI text into an ordered list of classified lines and serves reads and edits from that
 * list, so text it does not recognise goes back to disk as it came. Lookups go through
 * findSection() and findKey(), which scan m_lines from the top and give an index; an insertion or
 * removal shifts the lines below, so an index holds only until the next edit. The typed readers
 * convert the stored text, and the typed writers end in writeString(). Edits stay in memory until
 * save(), and load() or parse() drops them.
 */
#include "util/ini_file.h"

#include "util/number_text.h"
#include "util/text_file.h"

#include <QFileInfo>

#include <limits>
#include <optional>

namespace vorteka {

namespace {

// sections() and keys() compare with the same case setting, so spellings they merge are also one
// name to a lookup.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Blanks as the profile functions trim them: spaces and tabs.
QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// CR and LF are replaced separately, so a CR LF pair becomes two spaces.
QString singleLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads the number at the start of a value and ignores what follows; nullopt makes readInteger()
// use its default. The text must be trimmed already, since a leading blank counts as no number.
// The "0x" form takes no sign: "-0x10" goes to the decimal loop, which stops at "x" and gives 0.
std::optional<int> leadingInteger(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (text.size() > 2 && text.at(0) == QLatin1Char('0') &&
        (text.at(1) == QLatin1Char('x') || text.at(1) == QLatin1Char('X'))) {
        qint64 value = 0;
        qsizetype digits = 0;
        for (i = 2; i < text.size(); ++i, ++digits) {
            const int d = hexDigit(text.at(i));
            if (d < 0)
                break;
            value = value * 16 + d;
            // Checked after each digit, so value cannot overflow however long the text is.
            if (value > 0xFFFFFFFFLL)
                return std::nullopt;
        }
        if (digits == 0)
            return 0; // "0x" alone: the leading "0"
        // Hex is read as the 32-bit pattern, so "0xFFFFFFFF" is -1 as in a Windows colour.
        return static_cast<int>(static_cast<quint32>(value));
    }
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    qsizetype digits = 0;
    for (; i < text.size(); ++i, ++digits) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        // One more than the largest int passes here because the sign is applied later:
        // "-2147483648" fits, while "2147483648" is turned down by the range check below.
        if (value > static_cast<qint64>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

bool IniFile::load(const QString &path, QString *error)
{
    // Emptied before anything can fail, so a false return leaves no lines of an earlier file.
    clear();
    if (!QFileInfo::exists(path))
        return true;
    QString text;
    if (!readTextFile(path, &text, error))
        return false;
    parse(text);
    return true;
}

bool IniFile::save(const QString &path, QString *error, FileAccess access) const
{
    QStringList lines;
    lines.reserve(m_lines.size());
    // The raw text is written, not the parsed name and value, so an untouched line keeps its
    // spacing.
    for (const Line &line : m_lines)
        lines.append(line.text);
    return writeFileAtomically(path, encodeLines(lines), error, access);
}

void IniFile::parse(const QString &text)
{
    clear();
    // Lines ahead of the first header stay Kind::Other even when they look like keys, as no
    // section could lead to them.
    bool inSection = false;
    for (const QString &raw : splitLines(text)) {
        Line line;
        line.text = raw;
        const QString trimmed = trimSpaces(raw);
        if (trimmed.startsWith(QLatin1Char('['))) {
            const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
            line.kind = Line::Kind::Section;
            // Text after the bracket does not count: "[Main] x" gives "Main". Without a closing
            // bracket the rest of the line is the name.
            line.name = trimSpaces(close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1));
            inSection = true;
        } else if (inSection && !trimmed.startsWith(QLatin1Char(';'))) {
            const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
            // A line that starts with "=" has no name and stays Other. Only the first "=" divides:
            // "a=b=c" is key "a" with value "b=c".
            if (eq > 0) {
                const QString name = trimSpaces(trimmed.left(eq));
                if (!name.isEmpty()) {
                    line.kind = Line::Kind::Key;
                    line.name = name;
                    line.value = trimSpaces(trimmed.mid(eq + 1));
                }
            }
        }
        m_lines.append(line);
    }
}

QString IniFile::toText() const
{
    QString text;
    for (const Line &line : m_lines)
        text += line.text + QStringLiteral("\r\n");
    return text;
}

qsizetype IniFile::findSection(const QString &section) const
{
    const QString name = trimSpaces(section);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).kind == Line::Kind::Section && sameName(m_lines.at(i).name, name))
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype start) const
{
    qsizetype i = start + 1;
    while (i < m_lines.size() && m_lines.at(i).kind != Line::Kind::Section)
        ++i;
    return i;
}

// Searches only the first section of that name; a key that stands only in a later duplicate
// section gives -1.
qsizetype IniFile::findKey(const QString &section, const QString &key) const
{
    const qsizetype start = findSection(section);
    if (start < 0)
        return -1;
    const QString name = trimSpaces(key);
    const qsizetype end = sectionEnd(start);
    for (qsizetype i = start + 1; i < end; ++i) {
        if (m_lines.at(i).kind == Line::Kind::Key && sameName(m_lines.at(i).name, name))
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const qsizetype at = findKey(section, key);
    return at < 0 ? defaultValue : m_lines.at(at).value;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const qsizetype at = findKey(section, key);
    if (at < 0)
        return defaultValue;
    return leadingInteger(m_lines.at(at).value).value_or(defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // The default travels as 1 or 0, so a missing or unreadable value returns it unchanged; any
    // nonzero number, such as 2 or -1, is true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readDouble(const QString &section, const QString &key, double defaultValue) const
{
    const qsizetype at = findKey(section, key);
    if (at < 0)
        return defaultValue;
    return textToNumber(m_lines.at(at).value).value_or(defaultValue);
}

// Replaces the line of an existing key or inserts a new one, adding the section if needed. A
// section or key name that is empty after trimming makes the call do nothing.
void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = trimSpaces(singleLine(section));
    const QString keyName = trimSpaces(singleLine(key));
    if (sectionName.isEmpty() || keyName.isEmpty())
        return;
    const QString plainValue = singleLine(value);
    Line line;
    line.kind = Line::Kind::Key;
    line.text = keyName + QLatin1Char('=') + plainValue;
    line.name = keyName;
    // Trimmed as parse() does it, so a read gives the same value before and after a reload; the
    // line's text keeps the blanks.
    line.value = trimSpaces(plainValue);

    const qsizetype existing = findKey(sectionName, keyName);
    if (existing >= 0) {
        // Keep the spelling the file already has for the key.
        line.name = m_lines.at(existing).name;
        // The whole line is rebuilt, so blanks around "=" go: "Size = 5" set to 7 becomes
        // "Size=7".
        line.text = line.name + QLatin1Char('=') + plainValue;
        m_lines[existing] = line;
        return;
    }
    qsizetype start = findSection(sectionName);
    if (start < 0) {
        Line header;
        header.kind = Line::Kind::Section;
        header.name = sectionName;
        header.text = QLatin1Char('[') + sectionName + QLatin1Char(']');
        m_lines.append(header);
        m_lines.append(line);
        return;
    }
    // After the last non-blank line of the section, so blank lines before the next section stay.
    qsizetype insertAt = sectionEnd(start);
    // The bound keeps the new key below the header when the section holds only blank lines. With
    // the header at 0, a key at 1, a blank at 2 and the next header at 3, insertAt goes from 3 to
    // 2 and the blank moves down to 3.
    while (insertAt > start + 1 && trimSpaces(m_lines.at(insertAt - 1).text).isEmpty())
        --insertAt;
    m_lines.insert(insertAt, line);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeDouble(const QString &section, const QString &key, double value,
                          const LocaleFormats &formats)
{
    writeString(section, key, numberToText(value, formats));
}

bool IniFile::hasSection(const QString &section) const
{
    return findSection(section) >= 0;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return findKey(section, key) >= 0;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        if (line.kind == Line::Kind::Section && !names.contains(line.name, Qt::CaseInsensitive))
            names.append(line.name);
    }
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    const qsizetype start = findSection(section);
    if (start < 0)
        return names;
    const qsizetype end = sectionEnd(start);
    for (qsizetype i = start + 1; i < end; ++i) {
        const Line &line = m_lines.at(i);
        if (line.kind == Line::Kind::Key && !names.contains(line.name, Qt::CaseInsensitive))
            names.append(line.name);
    }
    return names;
}

// Removes the first match only; a duplicate further down the section is then the one that reads
// find.
void IniFile::removeKey(const QString &section, const QString &key)
{
    const qsizetype at = findKey(section, key);
    if (at >= 0)
        m_lines.removeAt(at);
}

// Takes out one block; a later section of the same name then becomes the one in use.
void IniFile::removeSection(const QString &section)
{
    const qsizetype start = findSection(section);
    if (start < 0)
        return;
    m_lines.remove(start, sectionEnd(start) - start);
}

} // namespace vorteka
