// The program's help: an HTML document installed beside the program.
#pragma once
#include <string>

// Opens the help document named after file (its name with the extension .html, found
// beside the program or where file points) at its contents, in the desktop's browser.
// Topic 0 is the contents. A missing document is reported in a message box; without a
// screen the request is only written to the transcript ("help PATH").
void WHelpShowTopic(const std::string& file, int topic = 0);
