/*
 * Takes a non-blocking exclusive flock on a lock file in the folder and holds it through an open
 * descriptor until the destructor closes that. The file itself stays behind; only the lock on it
 * counts.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tt {
namespace {

constexpr const char* lock_file = "in_use.lock";

bool forbids_writing(int error) { return error == EROFS || error == EACCES || error == EPERM; }

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code not_made;
    std::filesystem::create_directories(folder, not_made);
    const std::filesystem::path path = folder / lock_file;
    // Close-on-exec matters: a program started from this one would otherwise inherit the
    // descriptor and could keep the folder locked after we exit.
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0 && forbids_writing(errno)) {
        // A lock file that is there still keeps a second copy away; without one, none can have been made.
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // descriptor_ stays -1: we go on without a lock.
        if (descriptor_ < 0) return;
    }
    if (descriptor_ < 0) throw std::runtime_error(path.string() + ": " + std::strerror(errno));
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first, since close() may change errno.
    const int error = errno;
    ::close(descriptor_);
    if (error == EWOULDBLOCK) throw std::runtime_error(folder.string() + " is in use by another copy of the game");
    throw std::runtime_error(path.string() + ": " + std::strerror(error));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace tt
