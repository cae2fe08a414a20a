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

QtSoundBackend::QtSoundBackend(QObject *parent)
    : QObject(parent)
{
    initBuiltInSounds();
}

QtSoundBackend::~QtSoundBackend()
{
    stop();
}

bool QtSoundBackend::hasAudioOutput() const
{
    // Without a sound server Qt plays into nothing and reports no error: ask first.
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSoundBackend::stop()
{
    const QList<QSoundEffect *> effects = std::exchange(m_effects, {});
    for (QSoundEffect *effect : effects) {
        effect->stop();
        effect->deleteLater();
    }
}

void QtSoundBackend::release(QSoundEffect *effect)
{
    if (m_effects.removeOne(effect))
        effect->deleteLater();
}

bool QtSoundBackend::playFile(const QString &path, PlayMode mode)
{
    if (!QFileInfo(path).isFile()) {
        m_error = path + QStringLiteral(": file not found");
        return false;
    }
    return play(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(), mode);
}

bool QtSoundBackend::playResource(int number, PlayMode mode)
{
    const QString resource = QStringLiteral(":/sounds/%1.wav").arg(number);
    if (!QFileInfo::exists(resource)) {
        m_error = QStringLiteral("no built-in sound %1").arg(number);
        return false;
    }
    return play(QStringLiteral("qrc") + resource, mode);
}

bool QtSoundBackend::play(const QString &source, PlayMode mode)
{
    // Alerts that fall due together each play their sound: the sound server mixes them, so a new
    // asynchronous sound no longer cuts the one before into silence. A synchronous sound (a test
    // of one file) still plays alone.
    if (mode == PlayMode::Sync)
        stop();
    m_error.clear();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        m_error = QStringLiteral("no audio output");
        return false;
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
        return false;
    }
    if (mode == PlayMode::Async)
        return true;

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
    const bool ok = m_error.isEmpty() && started;
    if (!ok && m_error.isEmpty())
        m_error = limit.isActive() ? QStringLiteral("playback did not start") : QStringLiteral("timed out");
    if (watched && m_effects.contains(watched.data())) {
        watched->stop();
        release(watched.data());
    }
    return ok;
}

SoundPlayer::SoundPlayer(SoundBackend &backend, SoundOptions options)
    : m_backend(backend)
    , m_options(options)
{}

void SoundPlayer::SuonaFile(const QString &name, PlayMode mode)
{
    if (!m_options.audioOn)
        return;
    if (name == QLatin1String("0")) {
        m_backend.stop();
        return;
    }
    if (!name.isEmpty() && QFileInfo(name).isFile()) {
        m_backend.playFile(name, mode);
        return;
    }
    if (m_options.useInternalAudio)
        SuonaRisorsa(kSuonoRiserva, PlayMode::Async);
}

void SoundPlayer::SuonaRisorsa(int number, PlayMode mode)
{
    if (!m_options.audioOn)
        return;
    if (number == 0) {
        m_backend.stop();
        return;
    }
    m_backend.playResource(number, mode);
}

} // namespace vorteka::platform
