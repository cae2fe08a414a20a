/*
 * Works the favourite sounds and programs as a user would, typing into the main window's fields
 * and clicking its buttons, then checks the lists on screen and, for sounds, the controller's
 * favourites too. Controls are found by object name, and each test begins with the window already
 * started. The fixture stands in for dialogs and program starts: an answer must be queued in
 * prompter before the click that asks for it, and programs records each command instead of the
 * test watching a real process.
 */
#include "main_window_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vorteka::test {
namespace {

class FavouritesTest : public MainWindowTest
{
protected:
    void SetUp() override { start(); }

    template<typename T>
    T *control(const char *name) const
    {
        auto *w = window->findChild<T *>(QLatin1String(name));
        // EXPECT is used because ASSERT needs a function returning void. The name is printed, so a
        // renamed control can be told at once.
        EXPECT_TRUE(w) << name;
        return w;
    }
    QStringList items(const char *list) const
    {
        QStringList result;
        auto *w = control<QListWidget>(list);
        for (int i = 0; i < w->count(); ++i)
            result << w->item(i)->text();
        return result;
    }
};

TEST_F(FavouritesTest, OnlyExistingSoundsAreAddedAndTheSelectionCanBeRemoved)
{
    // Four bytes are enough: adding a sound depends on the file being there, not on its being
    // playable.
    const QString wav = writeFile(freshDir() + QStringLiteral("/campanello.wav"), QByteArray("RIFF"));
    control<QLineEdit>("edAudio1")->setText(freshDir() + QStringLiteral("/manca.wav"));
    control<QPushButton>("btnAddSound")->click();
    EXPECT_TRUE(items("SoundList").isEmpty());

    control<QLineEdit>("edAudio1")->setText(wav);
    control<QPushButton>("btnAddSound")->click();
    ASSERT_EQ(items("SoundList"), QStringList{wav});
    EXPECT_EQ(ctrl->favourites().sounds, QStringList{wav});

    auto *list = control<QListWidget>("SoundList");
    // Adding does not select the new row, so there is nothing to delete yet.
    EXPECT_FALSE(control<QPushButton>("btnDeleteSound")->isEnabled());
    // Selecting a row copies its path to the field and enables deletion; removing it undoes both.
    list->setCurrentRow(0);
    EXPECT_EQ(control<QLineEdit>("edAudio1")->text(), wav);
    EXPECT_TRUE(control<QPushButton>("btnDeleteSound")->isEnabled());
    control<QPushButton>("btnDeleteSound")->click();
    EXPECT_TRUE(ctrl->favourites().sounds.isEmpty());
    EXPECT_TRUE(control<QLineEdit>("edAudio1")->text().isEmpty());
    EXPECT_FALSE(control<QPushButton>("btnDeleteSound")->isEnabled());
}

TEST_F(FavouritesTest, AMissingProgramIsAddedOnlyAfterTheWarning)
{
    const QString command = QStringLiteral("/nessuno/programma|--opzione");
    control<QLineEdit>("edProg")->setText(command);
    // The click returns only after the question is answered, so the answer has to be waiting.
    prompter.queue(PromptAnswer::Cancel);
    control<QPushButton>("btnAdd")->click();
    EXPECT_TRUE(items("lbProgrammi").isEmpty());
    // Stops here if no question was asked, because first() needs a non-empty list.
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests().first().icon, PromptIcon::Warning);

    prompter.queue(PromptAnswer::Ok);
    control<QPushButton>("btnAdd")->click();
    EXPECT_EQ(items("lbProgrammi"), QStringList{command});
}

TEST_F(FavouritesTest, RunStartsTheProgramOfTheField)
{
    control<QLineEdit>("edProg")->setText(QStringLiteral("/usr/bin/true|a b"));
    control<QPushButton>("btnExe")->click();
    ASSERT_EQ(programs.calls.size(), 1);
    // The command is handed over whole, arguments included, with the separator beside it;
    // splitting is left to the receiver.
    EXPECT_EQ(programs.calls.first().command, QStringLiteral("/usr/bin/true|a b"));
    EXPECT_EQ(programs.calls.first().separator, QStringLiteral("|"));
    // An empty field runs nothing.
    control<QLineEdit>("edProg")->clear();
    control<QPushButton>("btnExe")->click();
    EXPECT_EQ(programs.calls.size(), 1);
}

} // namespace
} // namespace vorteka::test
