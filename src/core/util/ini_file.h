#pragma once

#include "util/atomic_file.h"
#include "util/locale_formats.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorteka {

// An INI file with the semantics of the Windows profile functions, kept in memory.
//
// - Section and key names match case-insensitively; the spelling first written is kept.
// - A value is the text after the first "=" of its line, blanks trimmed at both ends. Quotes
//   around a value are kept as they are.
// - With duplicate sections or keys, the first one is read and written.
// - Lines that are neither sections nor keys (comments starting with ";", blank lines, anything
//   else) are kept in place; save() writes everything back in its original order, with new keys
//   appended at the end of their section and new sections at the end of the file.
class IniFile
{
public:
    IniFile() = default;

    // Loads a file (decodeText). A missing file gives an empty IniFile and true; a file that
    // exists but cannot be read gives false and the error text.
    bool load(const QString &path, QString *error = nullptr);
    // Writes the whole file (UTF-8, CR LF) through the atomic writer.
    bool save(const QString &path, QString *error = nullptr, FileAccess access = FileAccess::Shared) const;

    // Replaces the content with the given text / gives the text as saved (lines joined by CR LF).
    void parse(const QString &text);
    QString toText() const;
    void clear() { m_lines.clear(); }

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    // The leading integer of the value: an optional sign and decimal digits ("12abc" -> 12), or
    // "0x" followed by hexadecimal digits. The default when the value has no leading number, the
    // key is missing, or the number does not fit in an int.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // readInteger(...) != 0; "true" and other words give the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // A number with either decimal separator; the default when it is not a number.
    double readDouble(const QString &section, const QString &key, double defaultValue) const;

    // Line breaks in a value would split the line and make keys of their own: they are written
    // as blanks.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value); // "1" / "0"
    void writeDouble(const QString &section, const QString &key, double value,
                     const LocaleFormats &formats = currentFormats());

    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    // Names in file order, each once, first spelling.
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    void removeKey(const QString &section, const QString &key);
    // Removes the section header and every line up to the next section.
    void removeSection(const QString &section);

private:
    struct Line
    {
        enum class Kind { Other, Section, Key };
        Kind kind = Kind::Other;
        QString text; // the line as read or written
        QString name; // section or key name (trimmed)
        QString value;
    };
    // Index of the section's header line, -1 when absent.
    qsizetype findSection(const QString &section) const;
    // End (exclusive) of the section starting at header index `start`.
    qsizetype sectionEnd(qsizetype start) const;
    qsizetype findKey(const QString &section, const QString &key) const;

    QList<Line> m_lines;
};

} // namespace vorteka
