#pragma once
// The laser sound: loaded at most once per run, on first use, and never retried.
#include <QString>
#include <functional>
#include <memory>

class PlayableSound
{
public:
    virtual ~PlayableSound() = default;
    virtual void play() = 0;
};

class SoundCache
{
public:
    // Opens a sound file; returns nullptr when it does not exist or cannot be read as a sound.
    using Loader = std::function<std::unique_ptr<PlayableSound>(const QString &path)>;

    // resourceFolder may be empty (no resource folder): then nothing is loaded.
    SoundCache(QString resourceFolder, Loader loader);

    // The cached laser sound, or nullptr when loading failed.
    PlayableSound *Laser();
    bool loaded() const { return m_loaded; }

private:
    QString m_resourceFolder;
    Loader m_loader;
    bool m_loaded = false;
    std::unique_ptr<PlayableSound> m_permaSound;
};
