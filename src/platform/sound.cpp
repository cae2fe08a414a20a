#include "platform/sound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <utility>

// Resources of a static library must be registered by name, outside any namespace.
static void initBuiltInSounds()
{
    Q_INIT_RESOURCE(platform_sounds);
}

namespace vorteka::platform {

QtSoundService::QtSoundService(QObject *parent)
    : QObject(parent)
{
    initBuiltInSounds();
}

QtSoundService::~QtSoundService()
{
    stop();
}

bool QtSoundService::hasAudioOutput() const
{
    // Without a sound server Qt plays into nothing and reports no error: ask first.
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSoundService::stop()
{
    const QList<QSoundEffect *> effects = std::exchange(m_effects, {});
    for (QSoundEffect *effect : effects) {
        effect->stop();
        effect->deleteLater();
    }
}

void QtSoundService::release(QSoundEffect *effect)
{
    if (m_effects.removeOne(effect))
        effect->deleteLater();
}

void QtSoundService::playFile(const QString &path, SoundMode mode)
{
    if (!QFileInfo(path).isFile()) {
        m_error = path + QStringLiteral(": file not found");
        return;
    }
    play(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(), mode);
}

void QtSoundService::playResource(int number, SoundMode mode)
{
    const QString resource = QStringLiteral(":/sounds/%1.wav").arg(number);
    if (!QFileInfo::exists(resource)) {
        m_error = QStringLiteral("no built-in sound %1").arg(number);
        return;
    }
    play(QStringLiteral("qrc") + resource, mode);
}

void QtSoundService::play(const QString &source, SoundMode mode)
{
    // Alerts that fall due together each play their sound: the sound server mixes them, so a new
    // asynchronous sound no longer cuts the one before into silence. A synchronous sound (a test
    // of one file) still plays alone.
    if (mode == SoundMode::Sync)
        stop();
    m_error.clear();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        m_error = QStringLiteral("no audio output");
        return;
    }
    // A bound on what plays at once; the oldest sound gives way.
    constexpr int kMaxPlaying = 16;
    while (m_effects.size() >= kMaxPlaying) {
        QSoundEffect *oldest = m_effects.takeFirst();
        oldest->stop();
        oldest->deleteLater();
    }
    auto *effect = new QSoundEffect(device, this);
    m_effects.append(effect);
    effect->setSource(QUrl(source));

    auto startWhenLoaded = [this, effect] {
        if (effect->status() == QSoundEffect::Ready && !effect->isPlaying()) {
            effect->play();
        } else if (effect->status() == QSoundEffect::Error) {
            m_error = QStringLiteral("cannot play ") + effect->source().toString();
            release(effect);
        }
    };
    connect(effect, &QSoundEffect::statusChanged, effect, startWhenLoaded);
    // A finished sound frees its stream at once.
    connect(effect, &QSoundEffect::playingChanged, effect, [this, effect] {
        if (!effect->isPlaying() && effect->status() == QSoundEffect::Ready)
            release(effect);
    });
    if (effect->status() == QSoundEffect::Ready)
        effect->play();
    if (effect->status() == QSoundEffect::Error) {
        m_error = QStringLiteral("cannot play ") + source;
        release(effect);
        return;
    }
    if (mode == SoundMode::Async)
        return;

    // Synchronous: wait for the end of this sound, a failure, or the time limit.
    QPointer<QSoundEffect> watched(effect);
    QEventLoop loop;
    bool started = effect->isPlaying();
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (watched && watched->isPlaying())
            started = true;
        else if (started)
            loop.quit();
    });
    connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (watched && watched->status() == QSoundEffect::Error)
            loop.quit();
    });
    connect(effect, &QObject::destroyed, &loop, &QEventLoop::quit);
    limit.start(m_syncTimeoutMs);
    if (effect->status() != QSoundEffect::Error)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (m_error.isEmpty() && !started)
        m_error = limit.isActive() ? QStringLiteral("playback did not start") : QStringLiteral("timed out");
    if (watched && m_effects.contains(watched.data())) {
        watched->stop();
        release(watched.data());
    }
}

} // namespace vorteka::platform
