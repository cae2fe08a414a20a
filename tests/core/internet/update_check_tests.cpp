/*
 * Tests the update check and the server notices with nothing fetched from a network. The first
 * groups call the separate steps directly: reading and comparing versions, limiting a download,
 * choosing the public key, counting days and verifying signatures. The ServerCheck tests then run
 * the whole of ControllaServer: FakeFetcher supplies the page, the file and its signature, while
 * ScriptedPrompter gives the queued answers and records what was asked. KeyPair signs the served
 * bytes and its public half is passed in as the key to check against. Set the fetcher and queue
 * the answers before run(), and clear the prompter before a second run in the same test.
 */
#include "internet/update_check.h"
#include "util/date_number.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <limits>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorteka;
using namespace vorteka::internet;

namespace {

// A new random Ed25519 pair for each object, so two of them serve as the right and the wrong
// signer. The member initialisers give both buffers their full size before the constructor body
// lets libsodium write into them.
struct KeyPair
{
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    KeyPair()
    {
        // sodium_init returns 1 when the library is already set up, as for the second pair of a
        // test; only a negative result is a failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                            reinterpret_cast<unsigned char *>(secretKey.data()));
    }
    QString publicBase64() const { return QString::fromLatin1(publicKey.toBase64()); }
    // The signature is detached: it comes back alone, without the content. Its length is fixed at
    // crypto_sign_BYTES, so the length output is passed as nullptr.
    QByteArray sign(const QByteArray &content) const
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(content.constData()),
                             static_cast<unsigned long long>(content.size()),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return sig;
    }
};

// Date numbers count days: tests add a fraction for the time of day, and ServerCheck::page casts
// the result to a whole number.
double dayNumber(const QDate &d)
{
    return dateNumberFromMoment(makeMoment(d));
}

} // namespace

// A value runs from the end of its key to the next '<' or the end of the text. A missing key and a
// key directly followed by a tag both give an empty string, and the first occurrence wins.
TEST(UpdatePage, ValueAfterKeyStopsAtTagOrEnd)
{
    const struct
    {
        const char *text, *key, *expected;
    } cases[] = {
        {"<p>Versione2.1</p><p>FileNamehttp://x/s.bin</p>", "Versione", "2.1"},
        {"FileSize1234", "FileSize", "1234"},
        {"<b>Versione</b>", "Versione", ""},
        {"nothing here", "Versione", ""},
        {"Versione1.0<br>Versione2.0", "Versione", "1.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ValoreDopoChiave(QString::fromUtf8(c.text), QString::fromUtf8(c.key)),
                  QString::fromUtf8(c.expected))
            << c.text;
    EXPECT_EQ(NomeDaIndirizzo(QStringLiteral("http://a/b/setup-2.0.run")), QStringLiteral("setup-2.0.run"));
    EXPECT_EQ(IndirizzoVersione(QStringLiteral("http://site"), QStringLiteral("Vorteka")),
              QStringLiteral("http://site/Version/Vorteka.htm"));
}

// The first differing character decides: "1.5" beats "1.10" because '5' is above '1', and "2.10"
// loses to "2.9" because '1' is below '9'. A longer text beats its own beginning, and an empty one
// is never newer.
TEST(UpdatePage, VersionsCompareAsPlainText)
{
    const struct
    {
        const char *available, *current;
        bool newer;
    } cases[] = {
        {"2.0", "1.0", true},   {"1.0", "1.0", false}, {"1.5", "1.10", true},
        {"2.10", "2.9", false}, {"", "1.0", false},    {"1.0.1", "1.0", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isNewerVersion(QString::fromLatin1(c.available), QString::fromLatin1(c.current)), c.newer)
            << c.available << " vs " << c.current;
}

TEST(UpdatePage, EvaluationAsksForNewerAndCongratulatesOtherwise)
{
    const QString site = QStringLiteral("http://127.0.0.1:1");
    ScriptedPrompter prompter;
    // Answers the question about the new version. openSite stays false after this No, while
    // offerInstaller is still true.
    prompter.queue(PromptAnswer::No);
    PageOutcome out =
        evaluateVersionPage(QStringLiteral("Versione1.5<FileNamehttp://127.0.0.1:1/s.run<FileSize0"),
                            QStringLiteral("1.10"), site, prompter);
    EXPECT_TRUE(out.newer);
    EXPECT_TRUE(out.offerInstaller);
    EXPECT_FALSE(out.openSite);
    // Stops here if nothing was asked, since the next line indexes the first request.
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests()[0].text, texts::nuovaVersione(QStringLiteral("1.5"), site));

    // No Versione on the page: the current version counts as the latest.
    prompter.clear();
    out = evaluateVersionPage(QStringLiteral("<html>FileNamehttp://127.0.0.1:1/s.run</html>"),
                              QStringLiteral("1.0"), site, prompter);
    EXPECT_FALSE(out.newer);
    EXPECT_FALSE(out.offerInstaller);
    // The missing version stays empty in the outcome; it is not filled in with the current one.
    EXPECT_EQ(out.available, QString());
    EXPECT_EQ(prompter.texts(), QStringList{texts::complimenti()});

    // An installer address that is not a web address is never offered.
    prompter.clear();
    out = evaluateVersionPage(QStringLiteral("Versione9<FileNamefile:///bin/sh<"), QStringLiteral("1.0"),
                              site, prompter);
    EXPECT_TRUE(out.newer);
    EXPECT_FALSE(out.offerInstaller);
}

TEST(UpdatePage, ProgressShowsPercentageOnlyWithAKnownSize)
{
    // The default locale, so that the expected digit grouping of 2048 follows the machine the test
    // runs on.
    const QLocale locale;
    EXPECT_EQ(progressText(2048, 0),
              QStringLiteral("Bytes ricevuti :  ") + locale.toString(2048) + QStringLiteral("  di  0"));
    EXPECT_EQ(progressText(512, 2048), QStringLiteral("Bytes ricevuti :  512  di  ") + locale.toString(2048) +
                                           QStringLiteral("    [ 25% ]"));
    // A server may announce any size: the percentage never overflows.
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    // Half of the odd maximum is rounded down, so the share is just under 50% and is cut to 49.
    // Multiplying by 100 before dividing would not fit a qint64.
    EXPECT_TRUE(progressText(huge / 2, huge).endsWith(QStringLiteral("[ 49% ]")));
    EXPECT_TRUE(progressText(huge, huge).endsWith(QStringLiteral("[ 100% ]")));
    // The true percentage, 100 times the maximum, does not fit either: the figure stops at the
    // largest qint64.
    EXPECT_TRUE(
        progressText(huge, 1).endsWith(QStringLiteral("[ ") + QString::number(huge) + QStringLiteral("% ]")));
    // No size and a size that is not a number both give 0, which progressText shows without a
    // percentage.
    EXPECT_EQ(parseVersionPage(QStringLiteral("Versione2")).fileSize, 0);
    EXPECT_EQ(parseVersionPage(QStringLiteral("FileSizeabc<")).fileSize, 0);
}

// The margin is the larger of 64 KiB and a tenth: 1000 bytes get 65536 more, 10 MiB get 1 MiB
// more. Zero or less counts as unannounced, and a sum past the largest qint64 stops there.
TEST(UpdatePage, DownloadLimitIsTheAnnouncedSizeWithAMargin)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const struct
    {
        qint64 announced, limit;
    } cases[] = {
        {0, internet::UnannouncedDownloadLimit},
        {-5, internet::UnannouncedDownloadLimit},
        {1000, 1000 + 64 * 1024},
        {10 * 1024 * 1024, 11 * 1024 * 1024}, // a tenth once that passes 64 KiB
        {most - 10, most},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.announced);
        EXPECT_EQ(internet::downloadLimit(c.announced), c.limit);
    }
}

TEST(UpdatePublicKey, OnlyTheProgramOrARootOwnedSystemFileGivesIt)
{
    const QString builtIn = QString::fromLatin1(internet::BuiltInPublicKey);
    const QString dir = test::freshDir();
    EXPECT_EQ(internet::makerPublicKey(dir + QStringLiteral("/none")), builtIn);
    EXPECT_EQ(internet::makerPublicKey(QString()), builtIn);
    // Giving a file to another user takes root. The two checks above, for a missing file and an
    // empty path, have run by then.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file owned by root, or by another user, needs root";
    const struct
    {
        const char *name;
        mode_t mode;
        uid_t owner;
        bool link; // the name is a link to a good file
        bool taken;
    } cases[] = {
        {"root's, writable by root alone", 0644, 0, false, true},
        {"writable by the group", 0664, 0, false, false},
        {"writable by everyone", 0646, 0, false, false},
        {"owned by another user", 0644, 65534, false, false},
        {"a link to a good file", 0644, 0, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = test::freshDir();
        // The spaces and the newline around the key must be gone from the result.
        const QString file = test::writeFile(folder + QStringLiteral("/update-key"), " ALTRACHIAVE= \n");
        // Set explicitly, so that the mode under test does not depend on the umask.
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), c.owner, 0), 0);
        QString path = file;
        if (c.link) {
            path = folder + QStringLiteral("/link");
            // The target has the owner and mode of the accepted case, so being a link is the one
            // reason left to refuse it.
            ASSERT_TRUE(QFile::link(file, path));
        }
        EXPECT_EQ(internet::makerPublicKey(path), c.taken ? QStringLiteral("ALTRACHIAVE=") : builtIn);
    }
}

// Gives the days passed, or -1 when no reminder is due. Exactly the configured number is not
// enough: with 30, day 30 gives -1 and day 31 gives 31.
TEST(UpdateReminder, DueOnlyAfterMoreThanTheConfiguredDays)
{
    const QDate today(2026, 5, 10);
    const struct
    {
        int daysAgo, every, expected;
    } cases[] = {{30, 30, -1}, {31, 30, 31}, {8, 7, 8}, {0, 30, -1}};
    for (const auto &c : cases) {
        bool stored = false;
        EXPECT_EQ(updateReminderDays(dayNumber(today.addDays(-c.daysAgo)), c.every, today,
                                     [&](double) { stored = true; }),
                  c.expected)
            << c.daysAgo;
        // A last check that lies in the past is left as stored; the callback is for a date that
        // needs correcting.
        EXPECT_FALSE(stored);
    }
    EXPECT_TRUE(reminderText(31).startsWith(QStringLiteral("Sono passati più di 31 giorni")));

    // A last check in the future, or none, is pulled back to today and gives no reminder.
    for (double last : {dayNumber(today.addDays(100)), 0.0}) {
        double stored = -1;
        EXPECT_EQ(updateReminderDays(last, 30, today, [&](double v) { stored = v; }), -1);
        EXPECT_EQ(stored, dayNumber(today));
    }
}

// Calendar days count, not hours: only half a day lies between 0.75 and 0.25 of the next day, yet
// one day has passed. Unlike the reminder, reaching the configured number is enough.
TEST(ServerMessages, AutomaticCheckDueAfterConfiguredDays)
{
    const double last = dayNumber(QDate(2026, 5, 10)) + 0.75; // checked late in the evening
    const double nextMorning = dayNumber(QDate(2026, 5, 11)) + 0.25;
    EXPECT_TRUE(serverCheckDue(true, last, 1, nextMorning));
    EXPECT_FALSE(serverCheckDue(true, last, 2, nextMorning));
    EXPECT_FALSE(serverCheckDue(false, last, 1, nextMorning));
}

TEST(Signature, DetachedEd25519OfTheWholeFile)
{
    const KeyPair keys;
    const KeyPair other;
    const QString dir = vorteka::test::freshDir();
    // The length is given so that the two bytes after the text count too: 15 + 2 = 17.
    const QByteArray content("installer bytes\x01\x02", 17);
    const QString path = vorteka::test::writeFile(dir + QStringLiteral("/setup.run"), content);
    const QByteArray sig = keys.sign(content);

    EXPECT_EQ(verifyFileSignature(path, sig, keys.publicBase64()), SignatureCheck::Valid);
    // The signature is accepted raw or as base64, here with the newline a text file would end in.
    EXPECT_EQ(verifyFileSignature(path, sig.toBase64() + "\n", keys.publicBase64()), SignatureCheck::Valid);
    EXPECT_EQ(verifyFileSignature(path, sig, other.publicBase64()), SignatureCheck::Invalid);
    EXPECT_EQ(verifyFileSignature(path, QByteArray(), keys.publicBase64()), SignatureCheck::Invalid);
    // A key that cannot be decoded has its own result, apart from a signature that does not match.
    EXPECT_EQ(verifyFileSignature(path, sig, QStringLiteral("not a key")), SignatureCheck::NoKey);
    EXPECT_EQ(verifyFileSignature(dir + QStringLiteral("/missing"), sig, keys.publicBase64()),
              SignatureCheck::Unreadable);

    QByteArray tampered = content;
    tampered[0] = 'I';
    vorteka::test::writeFile(path, tampered);
    EXPECT_EQ(verifyFileSignature(path, sig, keys.publicBase64()), SignatureCheck::Invalid);
}

namespace {

// Serves pages and files from memory.
class FakeFetcher : public Fetcher
{
public:
    bool online = true;
    QString page;
    QByteArray file;
    QByteArray signature;
    // The addresses asked for, in order; an empty list proves that no download was tried.
    QStringList downloads;

    bool connectionAvailable(const QString &) override { return online; }
    QString readPage(const QString &) override { return page; }
    // Writes a real file, because the signature is verified from disk and the tests check that the
    // file is gone afterwards.
    bool download(const QString &address, const QString &localPath) override
    {
        downloads << address;
        vorteka::test::writeFile(localPath, file);
        return true;
    }
    QByteArray readSignature(const QString &) override { return signature; }
};

} // namespace

class ServerCheck : public ::testing::Test
{
protected:
    const QDate today{2026, 5, 10};
    KeyPair keys;
    FakeFetcher fetcher;
    ScriptedPrompter prompter;
    QString temp = vorteka::test::freshDir();
    // Holds the contents of the imported files, not their paths: the downloaded file no longer
    // exists once run() returns.
    QStringList imported;

    // A notice dated dayOffset days from today. Each field ends at '<', and '|' stands for a line
    // break in the texts shown.
    QString page(int dayOffset) const
    {
        return QStringLiteral("MSG_DATA%1<MSG_REQUESTRiga uno|Riga due <MSG_MEMOFILEhttp://127.0.0.1:1/n.dat<"
                              "MSG_PROMPTAggiungere?|Si<")
            .arg(static_cast<qint64>(dayNumber(today.addDays(dayOffset))));
    }
    // `asked` is true when the user requested the check; otherwise having nothing to tell must
    // stay silent. The callback stands in for the import and reports success.
    ServerCheckResult run(bool asked)
    {
        return ControllaServer(asked, QStringLiteral("http://127.0.0.1:1/Version/Vorteka.htm"), today,
                               keys.publicBase64(), temp, fetcher, prompter, [&](const QString &path) {
                                   imported << QString::fromLatin1(vorteka::test::readFile(path));
                                   return true;
                               });
    }
};

TEST_F(ServerCheck, NoticeValidTomorrowShowsTextAndImportsSignedFile)
{
    fetcher.page = page(1);
    fetcher.file = "memo data";
    fetcher.signature = keys.sign(fetcher.file);
    // Answers are used in order: Ok closes the notice, Yes accepts the import.
    prompter.queue(PromptAnswer::Ok);
    prompter.queue(PromptAnswer::Yes);
    const ServerCheckResult r = run(false);
    EXPECT_TRUE(r.reached);
    EXPECT_TRUE(r.memoImported);
    EXPECT_EQ(prompter.texts(),
              (QStringList{QStringLiteral("Riga uno\nRiga due"), QStringLiteral("Aggiungere?\nSi")}));
    EXPECT_EQ(imported, QStringList{QStringLiteral("memo data")});
    EXPECT_TRUE(QDir(temp).isEmpty()) << "the downloaded file is deleted";
}

// The date must lie after today, so a notice is no longer shown on the day it carries.
TEST_F(ServerCheck, NoticeDatedTodayIsNotShown)
{
    fetcher.page = page(0);
    EXPECT_TRUE(run(true).reached);
    EXPECT_EQ(prompter.texts(), QStringList{texts::nessunaInformazione()});
    EXPECT_TRUE(fetcher.downloads.isEmpty());
    prompter.clear();
    run(false);
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST_F(ServerCheck, UnsignedMemoFileIsDeletedAndNeverImported)
{
    fetcher.page = page(1);
    fetcher.file = "memo data";
    // Made with the right key but over other bytes, so the content alone causes the refusal.
    fetcher.signature = keys.sign("other data");
    const ServerCheckResult r = run(false);
    EXPECT_TRUE(r.signatureRefused);
    EXPECT_FALSE(r.memoImported);
    EXPECT_TRUE(imported.isEmpty());
    EXPECT_TRUE(prompter.texts().contains(texts::firmaNonValida()));
    EXPECT_TRUE(QDir(temp).isEmpty());
}

TEST_F(ServerCheck, OfflineTellsOnlyWhenAsked)
{
    fetcher.online = false;
    // `reached` is true here even without a connection; the false at the end of this test comes
    // from an empty page.
    EXPECT_TRUE(run(true).reached);
    EXPECT_EQ(prompter.texts(), QStringList{texts::nessunAccessoInternet()});
    prompter.clear();
    run(false);
    EXPECT_TRUE(prompter.texts().isEmpty());
    // A server that answers with nothing changes nothing.
    fetcher.online = true;
    EXPECT_FALSE(run(true).reached);
}
