// Loading and saving level files. POSIX calls rather than streams so every
// failure keeps its error number for the message.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <variant>

#include "level/LevelFileIo.h"
#include "level/LevelText.h"

namespace vex {

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, for callers that must see the result of close.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Reads up to `limit` bytes plus one, so the caller can tell a file that is
// too large; an error number on failure.
std::variant<std::string, int> readAtMost(int fd, std::size_t limit) {
  std::string bytes;
  char buffer[16384];
  while (bytes.size() <= limit) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

std::optional<int> writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (put == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return std::nullopt;
}

// A new file beside the target that no one else is using; its name starts
// with a dot so a file dialog does not offer it while it exists.
std::variant<std::filesystem::path, int> createTemporaryBeside(const std::filesystem::path& target,
                                                               int& fdOut) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const std::string base = "." + target.filename().string() + ".saving-" + std::to_string(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = folder / (base + "-" + std::to_string(attempt));
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fdOut = fd;
      return candidate;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

void syncFolderOf(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());  // best effort: the rename itself has succeeded
}

}  // namespace

std::string ioErrorText(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
      return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return "File access denied";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "Disk full";
    default:
      return "I/O error " + std::to_string(errorNumber);
  }
}

std::optional<std::string> loadLevelFile(const std::filesystem::path& path, LevelData& level) {
  // Non-blocking so a FIFO without a writer cannot stall the open.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return ioErrorText(errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return ioErrorText(errno);
  // Devices, pipes and folders are no level files; reading them could block
  // or never end.
  if (!S_ISREG(info.st_mode)) return ioErrorText(EACCES);
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxLevelFileBytes) return std::string(kLevelFileTooLarge);
  auto bytes = readAtMost(fd.get(), kMaxLevelFileBytes);
  if (const int* error = std::get_if<int>(&bytes)) return ioErrorText(*error);
  const std::string& text = std::get<std::string>(bytes);
  if (text.size() > kMaxLevelFileBytes) return std::string(kLevelFileTooLarge);
  return readLevelText(text, level);
}

std::optional<std::string> saveLevelFile(const std::filesystem::path& requested, const LevelData& level) {
  if (!requested.has_filename()) return ioErrorText(EISDIR);
  std::error_code ignored;
  std::filesystem::path path = requested;
  if (std::filesystem::is_symlink(requested, ignored)) {
    // Replace what the link points to, not the link.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(requested, ignored);
    if (!ignored) path = resolved;
  }
  int rawFd = -1;
  auto created = createTemporaryBeside(path, rawFd);
  if (const int* error = std::get_if<int>(&created)) return ioErrorText(*error);
  const std::filesystem::path temporary = std::get<std::filesystem::path>(created);
  FileDescriptor fd(rawFd);

  // An existing file keeps its permissions; a new one gets the usual ones.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);

  int error = 0;
  if (const std::optional<int> writeError = writeAll(fd.get(), writeLevelText(level))) {
    error = *writeError;
  } else if (::fsync(fd.get()) != 0) {
    error = errno;
  }
  if (fd.close() != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return ioErrorText(error);
  }
  syncFolderOf(path);
  return std::nullopt;
}

}  // namespace vex
