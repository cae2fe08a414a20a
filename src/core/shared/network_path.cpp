/*
 * Decides whether a path lies on a network file system by matching it against the text of the
 * kernel's mount table. The path is made absolute with its symbolic links resolved, then every
 * mount line is parsed and the longest mount point containing the path decides by its file system
 * type. The one-argument overload only fetches the live table and hands it to the other, which
 * holds the whole decision.
 */
#include "shared/network_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace vorteka {

namespace {

bool isNetworkFsType(const QString &type, const QString &source)
{
    static const QStringList types{QStringLiteral("nfs"),
                                   QStringLiteral("nfs4"),
                                   QStringLiteral("cifs"),
                                   QStringLiteral("smb3"),
                                   QStringLiteral("smbfs"),
                                   QStringLiteral("ncpfs"),
                                   QStringLiteral("afs"),
                                   QStringLiteral("coda"),
                                   QStringLiteral("ceph"),
                                   QStringLiteral("glusterfs"),
                                   QStringLiteral("9p"),
                                   QStringLiteral("lustre"),
                                   QStringLiteral("davfs"),
                                   QStringLiteral("fuse.sshfs"),
                                   QStringLiteral("fuse.rclone"),
                                   QStringLiteral("fuse.davfs2"),
                                   QStringLiteral("fuse.s3fs"),
                                   QStringLiteral("fuse.glusterfs"),
                                   QStringLiteral("fuse.cephfs"),
                                   QStringLiteral("fuse.smbnetfs"),
                                   QStringLiteral("fuse.curlftpfs")};
    // The match is exact, so a FUSE mount is recognised by its full "fuse.subtype" name.
    if (types.contains(type))
        return true;
    // Older sshfs mounts show as plain "fuse" with "sshfs#user@host:" as their source.
    return type == QLatin1String("fuse") && source.startsWith(QLatin1String("sshfs"));
}

// Mount points are written with blanks and a few other characters as octal escapes.
QString unescapeMountField(const QString &field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The bound asks for three characters after the backslash; a shorter tail or non-octal
        // digits are copied as they stand. "/mnt/My\040Disk" becomes "/mnt/My Disk", since octal
        // 40 is 32, a blank.
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool isUnder(const QString &path, const QString &mountPoint)
{
    if (mountPoint == QLatin1String("/"))
        return true;
    // The slash keeps a sibling out: "/mnt/data2/a" starts with "/mnt/data" but is not under it.
    return path == mountPoint || path.startsWith(mountPoint + QLatin1Char('/'));
}

// The path as the mount table sees it: symbolic links of the part that exists resolved.
QString resolvedPath(const QString &path)
{
    QString probe = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // canonicalFilePath() gives an empty string for a path that does not exist, so the missing
    // tail is set aside first. With only "/mnt/nas" present, "/mnt/nas/new/a.dat" leaves
    // "/new/a.dat" in rest.
    while (!probe.isEmpty() && probe != QLatin1String("/") && !QFileInfo::exists(probe)) {
        rest = QLatin1Char('/') + QFileInfo(probe).fileName() + rest;
        probe = QFileInfo(probe).path();
    }
    const QString canonical = QFileInfo(probe).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? probe : canonical) + rest);
}

} // namespace

bool PercorsoDiRete(const QString &path, const QString &mountInfo)
{
    // Tested on the raw text, because cleaning the path would merge the double slash.
    if (path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("\\\\")))
        return true;
    if (path.isEmpty())
        return false;
    const QString target = resolvedPath(path);
    qsizetype bestLength = -1;
    bool network = false;
    for (const QString &line : mountInfo.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // id parent major:minor root mount-point options [optional fields] - type source super-options
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The number of optional fields varies, so type and source are found from the lone dash.
        const qsizetype dash = fields.indexOf(QStringLiteral("-"));
        if (fields.size() < 5 || dash < 5 || dash + 2 >= fields.size())
            continue;
        const QString mountPoint = unescapeMountField(fields[4]);
        // With "/" on ext4 and "/mnt/nas" on nfs4, "/mnt/nas/a.dat" matches both; length 8 beats
        // 1, so nfs4 decides.
        if (!isUnder(target, mountPoint) || mountPoint.size() < bestLength)
            continue;
        // The last mount on a point wins, as later lines stack over earlier ones.
        bestLength = mountPoint.size();
        network = isNetworkFsType(fields[dash + 1], fields[dash + 2]);
    }
    return network;
}

bool PercorsoDiRete(const QString &path)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    // Without a table only the double-slash and double-backslash forms count as network paths.
    if (!file.open(QIODevice::ReadOnly))
        return PercorsoDiRete(path, QString());
    return PercorsoDiRete(path, QString::fromUtf8(file.readAll()));
}

} // namespace vorteka
