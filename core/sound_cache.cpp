#include "core/sound_cache.h"

#include <QDir>

SoundCache::SoundCache(QString resourceFolder, Loader loader)
    : m_resourceFolder(std::move(resourceFolder)), m_loader(std::move(loader))
{
}

PlayableSound *SoundCache::Laser()
{
    if (!m_loaded) {
        m_loaded = true; // set before the attempt: a failed load is never retried
        if (!m_resourceFolder.isEmpty() && m_loader)
            m_permaSound = m_loader(QDir(m_resourceFolder).filePath(QStringLiteral("Laser.wav")));
    }
    return m_permaSound.get();
}
