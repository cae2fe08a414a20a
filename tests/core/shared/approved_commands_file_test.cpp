// How the list of trusted commands reaches the disk.
#include "shared/approved_commands.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorteka;

namespace {

// What the folder saw happen to its entries, in order: the event and the entry's name.
struct FolderEvent
{
    uint32_t mask;
    QString name;
};

class FolderWatch
{
public:
    explicit FolderWatch(const QString &dir)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(dir).constData(),
                                IN_CREATE | IN_MOVED_TO | IN_ATTRIB);
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderWatch(const FolderWatch &) = delete;
    FolderWatch &operator=(const FolderWatch &) = delete;

    bool ok() const { return m_fd >= 0; }

    // The events queued so far (the kernel queues them as they happen).
    QList<FolderEvent> events() const
    {
        QList<FolderEvent> out;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return out;
            for (ssize_t at = 0; at < n;) {
                inotify_event event{};
                std::memcpy(&event, buffer + at, sizeof event);
                const char *name = buffer + at + sizeof(inotify_event);
                out.append({event.mask, event.len > 0 ? QFile::decodeName(name) : QString()});
                at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            }
        }
    }

private:
    int m_fd;
};

} // namespace

// The list says what may run without a question: nobody else may read it at any moment. It is
// written whole under a temporary name and appears under its own name already private, first
// made and replaced alike, whatever the umask; its mode is never changed once it is there.
TEST(ApprovedCommandsFile, AppearsPrivateAndIsNeverWidenedOrNarrowedInPlace)
{
    const QString dir = test::freshDir();
    const QString path = dir + QLatin1Char('/') + QLatin1String(kApprovedCommandsFile);
    FolderWatch watch(dir);
    ASSERT_TRUE(watch.ok()) << "inotify";
    ApprovedCommands list(path);

    const mode_t oldMask = ::umask(0);
    const bool first = list.add(QStringLiteral("/usr/bin/uno"));
    const bool second = list.add(QStringLiteral("/usr/bin/due|--piano"));
    ::umask(oldMask);
    ASSERT_TRUE(first && second);

    int appeared = 0;
    bool changedInPlace = false;
    for (const FolderEvent &e : watch.events()) {
        if (e.name != QLatin1String(kApprovedCommandsFile))
            continue;
        if (e.mask & IN_CREATE)
            ADD_FAILURE() << "the list was created in place, not renamed into it";
        if (e.mask & IN_MOVED_TO)
            ++appeared;
        if (e.mask & IN_ATTRIB)
            changedInPlace = true;
    }
    EXPECT_EQ(appeared, 2);
    EXPECT_FALSE(changedInPlace) << "the mode was set after the list had appeared";
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("/usr/bin/due|--piano"));
}
