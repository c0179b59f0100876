#include "engine/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

bool IsFile(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return false;
  if (S_ISREG(status.st_mode)) return true;
  errno = EINVAL;
  return false;
}

}  // namespace

// Opening a pipe for reading would wait for a writer, for ever.
FileLock::FileLock(const std::string& path)
    : descriptor(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644)) {
  if (descriptor >= 0 && IsFile(descriptor) && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int reason = errno;
  if (descriptor >= 0) close(descriptor);
  throw std::system_error(reason, std::generic_category());
}

// The file stays: were it removed, two holders could each lock a different file of that name.
FileLock::~FileLock() { close(descriptor); }

}  // namespace engine
