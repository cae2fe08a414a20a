#pragma once

#include "util/clock.h"
#include "util/locale_formats.h"

#include <QFile>
#include <QString>

#include <memory>

namespace vorteka {

class Prompter;

// An HTML file open for the writer routines. Every fragment is one line ended by CR LF, written
// in UTF-8. A failed write is remembered so that the caller can report it once at the end.
class HtmlFile
{
public:
    explicit HtmlFile(const QString &path);
    bool open();
    void writeLine(const QString &line);
    // Closes the file; false when any write (or the close itself) failed.
    bool close();
    bool failed() const { return m_failed; }
    QString path() const { return m_file.fileName(); }

private:
    QFile m_file;
    bool m_failed = false;
};

// Colour in at least six upper-case hexadecimal digits (the writer's "%0.06X"); a negative value
// is written as its 32-bit pattern, as the printf-like formatting does.
QString hexColour(int colour);
// Text from memos and users made safe for a page: & < > " become entities.
QString htmlEscape(const QString &text);
// 0x00BBGGRR (system order) <-> 0xRRGGBB (HTML order).
int swapRedBlue(int colour);

// The writer routines. Each does nothing when it gets no file. Texts are written as given: the
// caller escapes what comes from outside.

// Creates the file and writes the document head. On failure tells the user ("Errore HTML") and
// returns nothing.
// The message for a report file that could not be created.
QString htmlCreationFailed(const QString &path);
std::unique_ptr<HtmlFile> ApriHTML(const QString &path, const QString &title, Prompter *prompter);
// Writes the closing tags and closes the file; false when a write failed.
bool ChiudiHTML(HtmlFile *file);
void InizioTabella(HtmlFile *file, int width, int height, int border, int spacing, int padding,
                   int background, int borderColour);
void FineTabella(HtmlFile *file);
void InizioRiga(HtmlFile *file);
void FineRiga(HtmlFile *file);
void LineaHTML(HtmlFile *file);
void CellaHTML(HtmlFile *file, const QString &text, const QString &face, int size, int textColour,
               int background, bool bold, bool italic, const QString &alignment);
// An empty alignment means none.
void TestoHTML(HtmlFile *file, const QString &text, bool lineBreak, const QString &face, int size, int colour,
               bool bold, bool italic, const QString &alignment);
void IntestazioneHTML(HtmlFile *file, const QString &left, const QString &face, int leftColour,
                      const QString &middle, int middleColour, bool showDate, bool showTime,
                      const Moment &now, const LocaleFormats &formats = currentFormats());
void PiedeHTML(HtmlFile *file, const QString &text, const QString &face, bool copyright, bool rule,
               bool showDate, bool showTime, const Moment &now,
               const LocaleFormats &formats = currentFormats());

} // namespace vorteka
