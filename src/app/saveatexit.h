#pragma once

#include <functional>

// Runs `save` if the program ends by exit() while this lives. Qt's X11 plugin
// ends it so, from within the event loop, when the connection to the display
// breaks (the X server ended at a logout without a session manager, a remote
// display dropped, Xwayland went with its compositor, the server crashed):
// neither closing nor a signal comes then. Made just before the event loop
// runs, gone when it returns; one at a time.
class SaveAtExit {
public:
    explicit SaveAtExit(std::function<void()> save);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit &) = delete;
    SaveAtExit &operator=(const SaveAtExit &) = delete;

private:
    std::function<void()> save_;
};
