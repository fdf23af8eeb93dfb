/*
 * Implements the file operations directly on POSIX calls, with std::filesystem for making and
 * listing folders. Read and ReadHead share ReadStart, which opens, checks and reads a file in one
 * go; Create hands out a writer that owns its descriptor. Failures are reported through return
 * values, and a writer's data is only forced to disk when Sync is called.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/posix/PosixFileSystem.h"

namespace engine {

namespace {

// Owns the descriptor; -1 marks a closed file, on which Write and Sync fail and Close succeeds.
class PosixWritableFile : public WritableFile {
public:
    explicit PosixWritableFile(int fd) : mFd(fd) {}
    ~PosixWritableFile() override { Close(); }

    bool Write(const uint8_t* data, size_t size) override {
        // write may take only part of the data: if it accepts 4 of 10 bytes, the next round offers
        // the remaining 6. A call interrupted by a signal before writing anything is simply
        // repeated.
        while (size > 0 && mFd >= 0) {
            const ssize_t n = ::write(mFd, data, size);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
        return mFd >= 0;
    }
    bool Sync() override { return mFd >= 0 && ::fsync(mFd) == 0; }
    bool Close() override {
        if (mFd < 0) {
            return true;
        }
        const int fd = mFd;
        // Cleared before closing, so a later Close or the destructor cannot close the same number
        // again after the system has given it to another file.
        mFd = -1;
        return ::close(fd) == 0;
    }

private:
    int mFd;
};

// Fills `bytes` from the file; false on a read error, which must not pass for a short file.
bool ReadInto(int fd, std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        // The file ended before the size measured earlier, for instance because it shrank
        // meanwhile; the buffer is then cut to what was read.
        if (n == 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return true;
}

// The start of a regular file, at most `maxBytes`, and its size.
std::optional<FileHead> ReadStart(const std::string& path, size_t maxBytes, bool wholeOnly) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    // With a limit of 100, a file of 250 bytes is refused when `wholeOnly` is set; otherwise its
    // first 100 bytes are returned with mFileSize 250.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        (wholeOnly && static_cast<uint64_t>(st.st_size) > maxBytes)) {
        ::close(fd);
        return std::nullopt;
    }
    FileHead head;
    head.mFileSize = static_cast<uint64_t>(st.st_size);
    head.mBytes.resize(static_cast<size_t>(std::min<uint64_t>(head.mFileSize, maxBytes)));
    const bool ok = ReadInto(fd, head.mBytes);
    ::close(fd);
    return ok ? std::optional<FileHead>(std::move(head)) : std::nullopt;
}

}  // namespace

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PosixFileSystem::IsPresent(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a dangling link counts as present, and so does a folder;
    // Exists accepts neither.
    return ::lstat(path.c_str(), &st) == 0;
}

bool PosixFileSystem::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    // An existing file at `to` is replaced in one step, but the call fails when the two paths are
    // on different file systems.
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::vector<uint8_t>> PosixFileSystem::Read(const std::string& path,
                                                          size_t maxBytes) {
    std::optional<FileHead> whole = ReadStart(path, maxBytes, true);
    return whole ? std::optional<std::vector<uint8_t>>(std::move(whole->mBytes)) : std::nullopt;
}

std::optional<FileHead> PosixFileSystem::ReadHead(const std::string& path, size_t maxBytes) {
    return ReadStart(path, maxBytes, false);
}

std::unique_ptr<WritableFile> PosixFileSystem::Create(const std::string& path) {
    // An existing file is emptied at once, before anything is written. A new one can be read and
    // written by its owner only.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return nullptr;
    }
    return std::make_unique<PosixWritableFile>(fd);
}

bool PosixFileSystem::SyncFolder(const std::string& folder) {
    // Syncing the folder itself is what makes a created or renamed entry in it durable. An empty
    // name means the current folder.
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool PosixFileSystem::CreateFolders(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The result of create_directories is not used because it is false for a folder that already
    // exists, which counts as success here.
    return !ec && std::filesystem::is_directory(folder, ec);
}

std::vector<std::string> PosixFileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list. Names come without their folder, in no
    // set order, and include subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace engine
