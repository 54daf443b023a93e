#include "report/pending_files.h"

#ifndef _WIN32
#include <array>
#include <atomic>
#include <csignal>
#include <unistd.h>
#endif

namespace gasline {

#ifdef _WIN32

// Nothing is noted where nothing would read it (see removePendingFilesOnInterrupt).
int notePendingFile(const std::filesystem::path&) {
    return -1;
}

void forgetPendingFile(int) {}

void removePendingFilesOnInterrupt() {}

#else

namespace {

// A tool writes few files at once: the result and the project.
constexpr std::size_t kPlaces = 4;
constexpr std::size_t kLongestName = 4096;

struct PendingFile {
    volatile std::sig_atomic_t noted = 0;
    std::array<char, kLongestName> name{};
};

std::array<PendingFile, kPlaces> pendingFiles;

extern "C" void removePendingFilesAndEnd(int signal) {
    // Only what is safe in a signal handler: unlink, then the signal again, now by default.
    for (const PendingFile& file : pendingFiles) {
        if (file.noted != 0) {
            unlink(file.name.data());
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void handle(int signal) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = removePendingFilesAndEnd;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

int notePendingFile(const std::filesystem::path& file) {
    const std::string& name = file.native();
    if (name.size() >= kLongestName) {
        return -1;
    }
    for (std::size_t place = 0; place < kPlaces; ++place) {
        PendingFile& pending = pendingFiles[place];
        if (pending.noted == 0) {
            name.copy(pending.name.data(), name.size());
            pending.name[name.size()] = '\0';
            // The name is whole before the handler may see it.
            std::atomic_signal_fence(std::memory_order_seq_cst);
            pending.noted = 1;
            return static_cast<int>(place);
        }
    }
    return -1;
}

void forgetPendingFile(int place) {
    if (place >= 0) {
        pendingFiles[static_cast<std::size_t>(place)].noted = 0;
    }
}

void removePendingFilesOnInterrupt() {
    handle(SIGINT);
    handle(SIGTERM);
}

#endif

} // namespace gasline
