#pragma once
// The program's laser sound: "Laser.wav" in the resource folder, loaded on first use at most once
// per run and played through QSoundEffect. The system desktop plays it; windows ask desktop().
// Plays the laser sound once when it could be loaded; otherwise does nothing.
void playLaserSound();
