#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace nuvi {

/// The system's sound drivers print pages to the terminal while they look for a device that is not there, and have
/// no switch for it. While this lives, the error stream goes nowhere.
class QuietSoundDrivers {
public:
    QuietSoundDrivers() : terminal_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (terminal_ >= 0) ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietSoundDrivers() {
        if (terminal_ < 0) return;
        ::dup2(terminal_, STDERR_FILENO);
        ::close(terminal_);
    }
    QuietSoundDrivers(const QuietSoundDrivers&) = delete;
    QuietSoundDrivers& operator=(const QuietSoundDrivers&) = delete;

private:
    int terminal_;
};

}  // namespace nuvi
