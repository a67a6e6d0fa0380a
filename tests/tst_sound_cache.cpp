// The laser sound cache: loaded at most once, on first use, and never retried.
#include "core/sound_cache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct FakeSound : PlayableSound
{
    void play() override {}
};

// A loader that counts its calls and loads only files that exist.
struct CountingLoader
{
    int *calls;
    QStringList *paths;
    std::unique_ptr<PlayableSound> operator()(const QString &path) const
    {
        ++*calls;
        *paths << path;
        return QFile::exists(path) ? std::make_unique<FakeSound>() : nullptr;
    }
};

} // namespace

class TestSoundCache : public QObject
{
    Q_OBJECT

private slots:
    void loadsOnceOnFirstUse();
    void failedLoadIsNeverRetried();
    void noResourceFolder();
};

void TestSoundCache::loadsOnceOnFirstUse()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile wav(dir.filePath("Laser.wav"));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.close();

    int calls = 0;
    QStringList paths;
    SoundCache cache(dir.path(), CountingLoader{&calls, &paths});
    QCOMPARE(calls, 0); // nothing is touched at construction
    QVERIFY(!cache.loaded());

    PlayableSound *first = cache.Laser();
    QVERIFY(first);
    QVERIFY(cache.loaded());
    QCOMPARE(cache.Laser(), first);
    QCOMPARE(cache.Laser(), first);
    QCOMPARE(calls, 1);
    QCOMPARE(paths, QStringList{QDir(dir.path()).filePath("Laser.wav")});
}

void TestSoundCache::failedLoadIsNeverRetried()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    int calls = 0;
    QStringList paths;
    SoundCache cache(dir.path(), CountingLoader{&calls, &paths});
    QCOMPARE(cache.Laser(), nullptr);
    QVERIFY(cache.loaded());

    // The file appears later in the run: still no sound, and no second attempt.
    QFile wav(dir.filePath("Laser.wav"));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.close();
    QCOMPARE(cache.Laser(), nullptr);
    QCOMPARE(calls, 1);
}

void TestSoundCache::noResourceFolder()
{
    int calls = 0;
    QStringList paths;
    SoundCache cache(QString(), CountingLoader{&calls, &paths});
    QCOMPARE(cache.Laser(), nullptr);
    QVERIFY(cache.loaded());
    QCOMPARE(cache.Laser(), nullptr);
    QCOMPARE(calls, 0);
}

QTEST_GUILESS_MAIN(TestSoundCache)
#include "tst_sound_cache.moc"
