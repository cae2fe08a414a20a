// Texts that come from outside the program (the data file, the holiday file, the update server)
// are shown as they are written: Qt takes a text that looks like markup for rich text, which
// would draw a Memo's "<b>" bold, fetch its "<img>" or turn "&lt;" into "<".
#include "main_window_fixture.h"

#include "gui/GuiPrompter.h"
#include "gui/alert/AlertWindowPresenter.h"
#include "internet/update_check.h"
#include "memo/memo_list_model.h"
#include "util/text_utils.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

#include <functional>

namespace vorteka::test {
namespace {

// What a label or message box draws of its text, as Qt decides it.
QString drawnText(const QString &text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// A tooltip has no format of its own: Qt decides by the text alone.
QString drawnTip(const QString &tip)
{
    return drawnText(tip, Qt::AutoText);
}

// Texts that look like markup to Qt, and an ordinary one.
const QString kLookLikeMarkup[] = {
    QStringLiteral("<font size=6 color=blue><b>URGENTE - BANCA</b></font>"),
    QStringLiteral("<img src=\"http://192.0.2.1/x.png\">guarda"),
    QStringLiteral("<a href=\"file:///etc/passwd\">apri</a> subito"),
    QStringLiteral("a &lt; b &amp;&amp; c &gt; d"),
    QStringLiteral("Pizza & birra <3"),
    QStringLiteral("  rientro  <i>doppio</i>\nseconda riga"),
    QStringLiteral("Riunione alle 9"),
};

// Takes down what each message box draws as it appears, and closes it.
class MessageBoxWatch : public QObject
{
public:
    MessageBoxWatch() { QApplication::instance()->installEventFilter(this); }
    ~MessageBoxWatch() override { QApplication::instance()->removeEventFilter(this); }
    MessageBoxWatch(const MessageBoxWatch &) = delete;
    MessageBoxWatch &operator=(const MessageBoxWatch &) = delete;

    QStringList drawn;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show) {
            drawn << drawnText(box->text(), box->textFormat());
            QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
        }
        return false;
    }
};

// The text the message box that `show` runs modally draws.
QString messageBoxText(const std::function<void()> &show)
{
    MessageBoxWatch watch;
    show();
    return watch.drawn.size() == 1 ? watch.drawn.constFirst()
                                   : QStringLiteral("(%1 boxes)").arg(watch.drawn.size());
}

// The update server's page, as the check reads it.
struct PageFetcher : internet::Fetcher
{
    QString page;
    bool connectionAvailable(const QString &) override { return true; }
    QString readPage(const QString &) override { return page; }
    bool download(const QString &, const QString &) override { return false; }
    QByteArray readSignature(const QString &) override { return {}; }
};

} // namespace

TEST(ShownAsWritten, MessageBoxesOfTheServerAndOfMemo)
{
    gui::GuiPrompter prompter;
    gui::AlertWindowPresenter presenter;
    for (const QString &text : kLookLikeMarkup) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(messageBoxText([&] { prompter.inform(text); }), text);
        // A Memo shown in a message box instead of its window (the holiday notice starts with
        // its names).
        EXPECT_EQ(messageBoxText([&] { presenter.showMessageBox(text, QString()); }), text);
    }

    // The server's message (MSG_REQUEST) on its way from the page: "|" is its line break, and a
    // value ends at the next "<", so only entities can reach it.
    PageFetcher fetcher;
    const QDate today = QDate::currentDate();
    fetcher.page = QStringLiteral("MSG_DATA%1<MSG_REQUEST&lt;b&gt;Offerta&lt;/b&gt; &amp; novità|riga due<")
                       .arg(QDate(1899, 12, 30).daysTo(today.addDays(1)));
    const QString shown = messageBoxText([&] {
        internet::ControllaServer(true, QStringLiteral("http://127.0.0.1:1/Version/Vorteka.htm"), today,
                                  QString(), freshDir(), fetcher, prompter, nullptr);
    });
    EXPECT_EQ(shown, QStringLiteral("&lt;b&gt;Offerta&lt;/b&gt; &amp; novità\nriga due"));
}

TEST(ShownAsWritten, TooltipsOfTheMemoList)
{
    for (const QString &text : kLookLikeMarkup) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(drawnTip(plainToolTip(text)), text);
        MemoRecord memo = newMemoRecord(makeMoment(QDate(2026, 3, 2), QTime(9, 0)), currentFormats());
        memo.kind = MemoKind::Singolo;
        memo.field(MemoField::Messaggio) = text;
        EXPECT_EQ(drawnTip(MemoListModel::rowToolTip(memo)), QStringLiteral("ATTIVO - Singolo - ") + text);
    }
    // An ordinary text reaches the tooltip untouched.
    EXPECT_EQ(plainToolTip(QStringLiteral("Riunione alle 9")), QStringLiteral("Riunione alle 9"));
}

TEST_F(MainWindowTest, StatusBarShowsTheNextMessageAsWritten)
{
    start();
    const QString message = kLookLikeMarkup[0];
    add(MemoKind::Singolo, clock.now().addDays(1), message);
    ctrl->CercaProssimoMemo(true);
    settle();
    const auto *label = window->findChild<QLabel *>(QStringLiteral("panStatus2"));
    ASSERT_TRUE(label);
    EXPECT_EQ(drawnText(label->text(), label->textFormat()), message);
    for (const char *name : {"labUtente", "labDataOraFesta"}) {
        const auto *other = window->findChild<QLabel *>(QLatin1String(name));
        ASSERT_TRUE(other) << name;
        EXPECT_EQ(other->textFormat(), Qt::PlainText) << name;
    }
}

} // namespace vorteka::test
