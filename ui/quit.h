#pragma once
// Ends the program's event loop with an exit status. Tests replace the function, since ending
// the loop of a test run would stop every later event loop of that run.
#include <functional>

void quitApplication(int status);

// nullptr restores the real quit.
void setQuitFunction(std::function<void(int)> quit);
