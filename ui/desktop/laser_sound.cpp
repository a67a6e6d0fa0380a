#include "ui/desktop/laser_sound.h"

#include "core/resource_folder.h"
#include "core/sound_cache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {

class SoundEffectPlayer final : public PlayableSound
{
public:
    explicit SoundEffectPlayer(const QString &path)
    {
        m_effect.setSource(QUrl::fromLocalFile(path));
    }
    // QSoundEffect decodes and plays asynchronously; on a machine without audio it reports
    // an error status and stays silent.
    void play() override
    {
        if (m_effect.status() != QSoundEffect::Error)
            m_effect.play();
    }

private:
    QSoundEffect m_effect;
};

std::unique_ptr<PlayableSound> loadSoundFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return nullptr;
    return std::make_unique<SoundEffectPlayer>(path);
}

std::unique_ptr<SoundCache> &cacheSlot()
{
    static std::unique_ptr<SoundCache> cache;
    return cache;
}

// The player must go while the application object still exists: destroyed later, among the
// static objects, it would tear down an audio back end that is already gone.
void releaseWithApplication()
{
    static bool registered = false;
    if (!registered && QCoreApplication::instance()) {
        qAddPostRoutine([] { cacheSlot().reset(); });
        registered = true;
    }
}

} // namespace

void playLaserSound()
{
    auto &cache = cacheSlot();
    if (!cache) {
        cache = std::make_unique<SoundCache>(resourceFolder(), loadSoundFile);
        releaseWithApplication();
    }
    if (PlayableSound *sound = cache->Laser())
        sound->play();
}
