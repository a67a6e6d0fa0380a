#pragma once
#include <QString>

// The program's resource folder: share/tilewise-aid beside the program's bin folder (the build
// tree mirrors the installed layout). Empty when it does not exist.
QString resourceFolder();
