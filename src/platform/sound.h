#pragma once

#include "controller/services.h"

#include <QList>
#include <QObject>
#include <QString>

class QSoundEffect;

namespace vorteka::platform {

// The sound service: WAV playback through Qt Multimedia; the built-in sounds are
// ":/sounds/<number>.wav". Alerts that fall due together each play their sound (the sound server
// mixes them); a synchronous sound plays alone.
class QtSoundService
    : public QObject
    , public vorteka::SoundService
{
    Q_OBJECT
public:
    explicit QtSoundService(QObject *parent = nullptr);
    ~QtSoundService() override;

    void playFile(const QString &path, SoundMode mode) override;
    void playResource(int number, SoundMode mode) override;
    void stop() override;

    // Whether the system has an audio output to play into.
    bool hasAudioOutput() const;
    // Longest wait of a synchronous sound (default 30 s), so a stuck device never hangs the caller.
    void setSyncTimeoutMs(int ms) { m_syncTimeoutMs = ms; }
    // Text of the failure of the last sound asked for (empty when it plays or played), for
    // diagnostics.
    QString errorString() const { return m_error; }

private:
    void play(const QString &source, SoundMode mode);

    void release(QSoundEffect *effect);

    QList<QSoundEffect *> m_effects; // playing or loading
    QString m_error;
    int m_syncTimeoutMs = 30000;
};

} // namespace vorteka::platform
