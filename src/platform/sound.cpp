#include "platform/sound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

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
    if (!m_effect)
        return;
    m_effect->stop();
    m_effect->deleteLater();
    m_effect = nullptr;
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
    stop(); // a new sound cuts the one still playing
    m_error.clear();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        m_error = QStringLiteral("no audio output");
        return false;
    }
    auto *effect = new QSoundEffect(device, this);
    m_effect = effect;
    effect->setSource(QUrl(source));

    auto startWhenLoaded = [this, effect] {
        if (effect->status() == QSoundEffect::Ready && !effect->isPlaying())
            effect->play();
        else if (effect->status() == QSoundEffect::Error)
            m_error = QStringLiteral("cannot play ") + effect->source().toString();
    };
    connect(effect, &QSoundEffect::statusChanged, effect, startWhenLoaded);
    if (effect->status() == QSoundEffect::Ready)
        effect->play();
    if (effect->status() == QSoundEffect::Error) {
        m_error = QStringLiteral("cannot play ") + source;
        stop();
        return false;
    }
    if (mode == PlayMode::Async)
        return true;

    // Synchronous: wait for the end of this sound, a failure, or the time limit.
    QEventLoop loop;
    bool started = effect->isPlaying();
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (effect->isPlaying())
            started = true;
        else if (started)
            loop.quit();
    });
    connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect->status() == QSoundEffect::Error)
            loop.quit();
    });
    connect(effect, &QObject::destroyed, &loop, &QEventLoop::quit);
    limit.start(m_syncTimeoutMs);
    if (effect->status() != QSoundEffect::Error)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool ok = m_error.isEmpty() && started;
    if (!ok && m_error.isEmpty())
        m_error = limit.isActive() ? QStringLiteral("playback did not start") : QStringLiteral("timed out");
    if (m_effect == effect)
        stop();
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
