#pragma once
#include <QString>

// The times a process writes into its records.
namespace engine {

// Now, in the interface language's timestamp form (the line feed of the Western form as a
// blank): the start and end times of the items' rows. The text changes once a second; it is
// made once per second, not for every item.
QString itemTimeText(int languageIndex);

// Now as "MMMM dd, yyyy  HH:mm:ss" (two blanks, English month): the process's start and end.
QString processTimeText();

} // namespace engine
