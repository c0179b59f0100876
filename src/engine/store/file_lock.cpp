#include "engine/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

FileLock::FileLock(const std::string& path)
    : descriptor(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int reason = errno;
  if (descriptor >= 0) close(descriptor);
  throw std::system_error(reason, std::generic_category());
}

// The file stays: were it removed, two holders could each lock a different file of that name.
FileLock::~FileLock() { close(descriptor); }

}  // namespace engine
