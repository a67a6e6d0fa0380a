#pragma once
// The application object's handlers.
namespace App {
// Once, when the application has started: creates the random generator and the user's word
// list, and shows the main window over it (which runs its open handler as it is created).
void Event_Open();
} // namespace App
