#pragma once

#include "level/titletext.h"

#include <QByteArray>
#include <optional>

class frmQE;

// The saving of closing where nobody can answer: no question, and a write
// that fails is told on standard error. Once for the program's end, which a
// termination signal, the display's end or closing the window brings; the
// session's save before a logout, which may yet be cancelled, is not the end.
class UnattendedSave {
public:
    explicit UnattendedSave(frmQE &window) : window_(window) {}

    // A termination signal: the program ends after it. True when all was written.
    bool atSignal();
    // The session's request before a logout.
    void forSession();
    // The display gone, and the program with it: saves while the window is
    // open, unless the program's end or the session has saved all it shows.
    void asDisplayEnds();

private:
    // What the files hold after a save, as the window shows it.
    struct Saved {
        int level = 0;
        QByteArray record;
        titletext::Lines title;
        bool operator==(const Saved &other) const
        {
            return level == other.level && record == other.record && title == other.title;
        }
    };
    // What the window holds now; after a save, what the files hold.
    Saved held() const;
    bool save();

    frmQE &window_;
    bool ended_ = false;
    std::optional<Saved> sessionSaved_;
};
