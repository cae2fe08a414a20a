#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QSoundEffect;

namespace vorteka::platform {

enum class PlayMode {
    Async, // returns at once; plays along with the sounds still playing (several alerts at once)
    Sync,  // returns when the sound has ended (or after the backend's time limit)
};

// Built-in sounds: 1000 about box, 1001 fallback of a Memo's sound, 1002 holiday notice.
inline constexpr int kSuonoInformazioni = 1000;
inline constexpr int kSuonoRiserva = 1001;
inline constexpr int kSuonoFestivita = 1002;

class SoundBackend
{
public:
    virtual ~SoundBackend() = default;
    // False when nothing could be played (no audio output, unreadable file, unknown number).
    virtual bool playFile(const QString &path, PlayMode mode) = 0;
    virtual bool playResource(int number, PlayMode mode) = 0;
    virtual void stop() = 0;
    virtual bool hasAudioOutput() const = 0;
};

// WAV playback through Qt Multimedia; the built-in sounds are ":/sounds/<number>.wav".
class QtSoundBackend
    : public QObject
    , public SoundBackend
{
    Q_OBJECT
public:
    explicit QtSoundBackend(QObject *parent = nullptr);
    ~QtSoundBackend() override;

    bool playFile(const QString &path, PlayMode mode) override;
    bool playResource(int number, PlayMode mode) override;
    void stop() override;
    bool hasAudioOutput() const override;

    // Longest wait of a synchronous sound (default 30 s), so a stuck device never hangs the caller.
    void setSyncTimeoutMs(int ms) { m_syncTimeoutMs = ms; }
    // Text of the last failure, for diagnostics.
    QString errorString() const { return m_error; }

private:
    bool play(const QString &source, PlayMode mode);

    void release(QSoundEffect *effect);

    QList<QSoundEffect *> m_effects; // playing or loading
    QString m_error;
    int m_syncTimeoutMs = 30000;
};

struct SoundOptions
{
    bool audioOn = true;          // cbAudioOn: "&Effetti Sonori Attivi"
    bool useInternalAudio = true; // cbUseInternalAudio: fallback to the built-in sound 1001
};

// The rules of SuonaFile and SuonaRisorsa over a backend.
class SoundPlayer
{
public:
    explicit SoundPlayer(SoundBackend &backend, SoundOptions options = {});

    void setOptions(const SoundOptions &options) { m_options = options; }
    const SoundOptions &options() const { return m_options; }

    // Audio off: nothing at all. "0": stop. An existing file: play it. Empty or missing: the
    // built-in 1001 (asynchronously) when the internal sound is allowed, else silence.
    void SuonaFile(const QString &name, PlayMode mode);
    // Audio off: nothing. 0: stop. Otherwise the built-in sound of that number.
    void SuonaRisorsa(int number, PlayMode mode);

private:
    SoundBackend &m_backend;
    SoundOptions m_options;
};

// Records what would have been played.
class FakeSoundBackend : public SoundBackend
{
public:
    struct Event
    {
        enum Kind { File, Resource, Stop } kind;
        QString path;
        int number = 0;
        PlayMode mode = PlayMode::Async;
        friend bool operator==(const Event &, const Event &) = default;
    };
    QList<Event> events;
    bool audioOutput = true;

    bool playFile(const QString &path, PlayMode mode) override
    {
        events.append({Event::File, path, 0, mode});
        return audioOutput;
    }
    bool playResource(int number, PlayMode mode) override
    {
        events.append({Event::Resource, QString(), number, mode});
        return audioOutput;
    }
    void stop() override { events.append({Event::Stop, QString(), 0, PlayMode::Async}); }
    bool hasAudioOutput() const override { return audioOutput; }
};

} // namespace vorteka::platform
