#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vorteka::test {

inline QString childProgram()
{
    return QStringLiteral(VORTEKA_ROBUSTNESS_CHILD);
}

// Waits until the child printed a line starting with `prefix`; returns that line (empty on time
// out or exit).
inline QByteArray waitForLine(QProcess &child, const QByteArray &prefix, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith(prefix))
                return line;
        }
        if (child.state() == QProcess::NotRunning ||
            !child.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))
            break;
    }
    while (child.canReadLine()) {
        const QByteArray line = child.readLine().trimmed();
        if (line.startsWith(prefix))
            return line;
    }
    return QByteArray();
}

} // namespace vorteka::test
