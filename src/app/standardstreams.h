#pragma once

// Puts /dev/null on each of standard input, output and error that the
// program was started without (a launcher's `1>&- 2>&-`), as daemons do.
// Else the first files and sockets the program opens take those numbers, and
// what is written to standard error, as Qt's warnings, lands in them: in the
// display's connection, which then breaks. Called before anything is opened.
void openMissingStandardStreams();
