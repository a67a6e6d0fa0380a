#pragma once
// The program's laser sound: a SoundCache over "Laser.wav" in the resource folder, played
// through QSoundEffect.
#include "core/sound_cache.h"

#include <memory>

// The run's cache, created on first use (creating it touches no file).
SoundCache &laserSoundCache();

// Tests replace the cache (for example with a loader that counts loads and plays).
void setLaserSoundCache(std::unique_ptr<SoundCache> cache);

// Plays the laser sound once when it could be loaded; otherwise does nothing.
void playLaser();
