#include "world/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "world/io_error.h"

namespace ek {
namespace {

std::string Reason(int err)
{
    switch (err) {
    case ENOENT: return "Die Datei existiert nicht.";
    case EACCES: case EPERM: return "Zugriff verweigert.";
    case EISDIR: return "Das ist ein Verzeichnis, keine Datei.";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Verzeichnis.";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang.";
    case ENOSPC: case EDQUOT: case EFBIG: return "Kein Platz mehr auf dem Datenträger.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    case EIO: return "Der Datenträger meldet einen Lesefehler oder Schreibfehler.";
    case ENXIO: return "Das ist keine gewöhnliche Datei.";
    default: return "Fehler " + std::to_string(err) + " (" + std::strerror(err) + ").";
    }
}

} // namespace

bool FileExists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t maxBytes)
{
    if (path.empty())
        throw IoError("Kein Dateiname angegeben.");
    // Without O_NONBLOCK a named pipe chosen as a file would hold the game at the open until someone
    // writes into it; with it the open returns and the check below refuses the pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw IoError("Die Datei \"" + path + "\" kann nicht geöffnet werden: " + Reason(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw IoError("\"" + path + "\" ist keine gewöhnliche Datei.");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Size the buffer from the file, not from the limit: pictures are read with a generous limit.
    const size_t expected = st.st_size > 0 ? std::min(maxBytes, size_t(st.st_size)) : 0;
    std::vector<uint8_t> bytes(expected > 0 ? expected : std::min<size_t>(maxBytes, 65536));
    size_t have = 0;
    while (have < maxBytes) {
        if (have == bytes.size())
            bytes.resize(std::min(maxBytes, bytes.size() * 2));
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            throw IoError("Die Datei \"" + path + "\" kann nicht gelesen werden: " + Reason(err));
        }
        if (n == 0)
            break;
        have += size_t(n);
    }
    ::close(fd);
    bytes.resize(have);
    return bytes;
}

void WriteFileSafely(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (path.empty())
        throw IoError("Kein Dateiname angegeben.");
    const std::string temp = path + ".tmp";
    // O_NONBLOCK: a named pipe in the way fails at once instead of waiting for a reader.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0)
        throw IoError("Die Datei \"" + path + "\" kann nicht geschrieben werden: " + Reason(errno));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(temp.c_str());
            throw IoError("Die Datei \"" + path + "\" kann nicht geschrieben werden: " + Reason(err));
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw IoError("Die Datei \"" + path + "\" kann nicht geschrieben werden: " + Reason(err));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw IoError("Die Datei \"" + path + "\" kann nicht ersetzt werden: " + Reason(err));
    }
}

} // namespace ek
