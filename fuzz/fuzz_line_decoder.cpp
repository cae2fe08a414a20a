// The line decoder of every text file: each line is UTF-8 when its bytes are valid UTF-8 and
// Windows-1252 otherwise, whatever the other lines hold. Checked: the lines come out as many as
// they went in, each decoded on its own, and text written back in UTF-8 reads the same.
#include "fuzz_support.h"

#include "util/text_file.h"

#include <QStringDecoder>

using namespace vorteka;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = decodeText(bytes);

    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    const QList<QByteArrayView> rawLines = [&] {
        QList<QByteArrayView> out;
        qsizetype start = 0;
        for (qsizetype i = 0; i < body.size(); ++i) {
            if (body.at(i) == '\r' || body.at(i) == '\n') {
                out.append(body.sliced(start, i - start));
                start = i + 1;
            }
        }
        out.append(body.sliced(start));
        return out;
    }();
    // Line ends are kept, one for one.
    qsizetype ends = 0;
    for (const QChar c : text)
        ends += c == QLatin1Char('\r') || c == QLatin1Char('\n');
    VORTEKA_FUZZ_CHECK(ends + 1 == rawLines.size(), QString::number(ends));

    QStringList decoded;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n')) {
            decoded.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    decoded.append(text.mid(start));
    VORTEKA_FUZZ_CHECK(decoded.size() == rawLines.size(), QString::number(decoded.size()));
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QString &line = decoded.at(i);
        VORTEKA_FUZZ_CHECK(line == decodeLine(rawLines.at(i)), line);
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString asUtf8 = utf8.decode(rawLines.at(i));
        // A valid UTF-8 line is never read as Windows-1252, and any other line keeps one
        // character per byte.
        if (!utf8.hasError())
            VORTEKA_FUZZ_CHECK(line == asUtf8, line);
        else
            VORTEKA_FUZZ_CHECK(line.size() == rawLines.at(i).size(), line);
    }
    // Written back in UTF-8, as every writer does, the text reads the same (unless it begins with
    // what would read back as a byte-order mark).
    if (!text.startsWith(QChar(0xFEFF)))
        VORTEKA_FUZZ_CHECK(decodeText(text.toUtf8()) == text, text);
    return 0;
}
