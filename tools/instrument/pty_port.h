// The instrument's end of the cable: a pseudo terminal whose slave path Tessaron opens.
//
// The slave is held open here as well, in raw mode, so that its settings survive when
// Tessaron closes and reopens it and the master never sees a hang-up. Opens and closes of the
// slave by others are watched (inotify), so the instrument knows when a program is connected:
// like a real line, nothing is sent while nobody listens, and whatever waited is discarded
// when the last listener leaves. That is also when a left-over exclusive-use flag is cleared.
#pragma once

#include <termios.h>

#include <string>

namespace instrument {

class PtyPort {
public:
    PtyPort() = default;
    ~PtyPort();
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;

    bool Open(std::string& error);
    const std::string& Path() const { return path_; }
    int MasterFd() const { return master_; }
    int WatchFd() const { return watch_; }

    // Reads pending open/close notifications.
    void HandleWatchEvents();
    // Somebody else has the slave open (always true when opens cannot be watched).
    bool Connected() const { return watch_ < 0 || openers_ > 0; }
    // Bytes sent that the listener has not read yet.
    int Unread() const;

private:
    void Reset();

    int master_ = -1;
    int slave_ = -1;
    int watch_ = -1;
    int openers_ = 0;
    termios raw_{};
    std::string path_;
};

}  // namespace instrument
