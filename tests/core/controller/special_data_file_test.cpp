// A named pipe put in the data file's place (anyone who writes a shared folder can make one) must
// not hold the start-up, whether the file is read on a thread of its own or on the main thread: it
// is refused at once and reported with its path and what it is, and the Memo of this run go to the
// recovery file as for any data file that cannot be opened.
#include "controller_fixture.h"
#include "util/text_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vorteka;
using namespace vorteka::test;

namespace {

// Should a reader still wait on the pipe after a bound far beyond any read, opens and closes its
// other end until the test is over, so that a regression fails the test instead of hanging it.
class PipeWatch
{
public:
    explicit PipeWatch(const QString &pipe)
        : m_name(QFile::encodeName(pipe))
        , m_watch([this] {
            if (m_over.wait_for(std::chrono::seconds(10)) != std::future_status::timeout)
                return;
            m_released = true;
            do {
                const int fd = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            } while (m_over.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout);
        })
    {}
    ~PipeWatch()
    {
        m_done.set_value();
        m_watch.join();
    }
    bool released() const { return m_released; }

private:
    QByteArray m_name;
    std::promise<void> m_done;
    std::shared_future<void> m_over = m_done.get_future().share();
    std::atomic<bool> m_released{false};
    std::thread m_watch;
};

class controller_special_data_file : public ControllerTest
{
protected:
    controller_special_data_file() { clock.set(at(2026, 3, 2, 10, 4, 17, 613)); }
};

TEST_F(controller_special_data_file, ANamedPipeIsReportedNotWaitedOn)
{
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "read on a thread of its own" : "read on the main thread");
        documents = freshDir(QStringLiteral("documents"));
        prompter.clear();
        const QString path = base() + QStringLiteral("Memo.dat");
        ASSERT_TRUE(QDir().mkpath(base()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        controllerOptions.backgroundLoad = background;
        int finished = 0;
        {
            PipeWatch watch(path);
            start({}, false, [&finished](AppController &c) {
                QObject::connect(&c, &AppController::startupFinished, [&finished] { ++finished; });
            });
            const QDeadlineTimer deadline(30000);
            while (finished == 0 && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_EQ(finished, 1);
            EXPECT_FALSE(watch.released()) << "the start-up waited on the pipe";
        }
        EXPECT_TRUE(prompter.texts().contains(
            datafile_text::openFailed(path, specialFileText(path), recoveryPathFor(path, clock.now()))))
            << prompter.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(specialFileText(path).contains(QStringLiteral("pipe con nome")));

        add(MemoKind::Singolo, at(2026, 3, 6, 9, 0), QStringLiteral("primo"));
        ctrl->addPendingChange();
        EXPECT_TRUE(ctrl->saveDataFile());
        struct stat entry
        {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &entry), 0);
        EXPECT_TRUE(S_ISFIFO(entry.st_mode)) << "nothing is written over it";
        ctrl.reset();
    }
}

} // namespace
