#include "world/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "world/io_error.h"

namespace ek {
namespace {

constexpr int MaxLinks = 40; // as many links as the system itself follows before it gives up
constexpr const char* TempPrefix = ".emberkeep-";
constexpr const char* TempSuffix = ".tmp";
constexpr time_t StaleSeconds = 600; // a write takes milliseconds: older files are left by a kill

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write must replace: a link is followed to the file it names (which may not exist yet), so
// that the link itself stays a link.
std::string ResolveLinks(const std::string& path)
{
    std::string at = path;
    for (int hop = 0; hop <= MaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), target, sizeof target - 1);
        if (n < 0)
            throw IoError("Die Verknüpfung " + Quoted(at) + " kann nicht gelesen werden: " + SystemErrorText(errno));
        target[n] = '\0';
        at = target[0] == '/' ? std::string(target) : FolderOf(at) + "/" + target;
    }
    throw IoError("Die Datei " + Quoted(path) + " kann nicht geschrieben werden: " + SystemErrorText(ELOOP));
}

bool IsOurTemporary(const std::string& name)
{
    const std::string prefix = TempPrefix;
    const std::string suffix = TempSuffix;
    return name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A game killed in the middle of a write leaves its new file behind; the next write in that folder
// takes it away. Only plain files of our own naming that no write can still be busy with are touched.
void RemoveStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(dir)) {
        if (!IsOurTemporary(e->d_name))
            continue;
        const std::string path = folder + "/" + e->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > StaleSeconds)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// A name of our own beside the target, short enough for any folder whatever the target's length.
std::string TemporaryName(const std::string& folder, unsigned attempt)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const unsigned long mix = (unsigned long)now.tv_nsec * 2654435761u ^ (unsigned long)::getpid() << 16 ^ attempt;
    char name[32];
    std::snprintf(name, sizeof name, "/%s%08lx%s", TempPrefix, mix & 0xFFFFFFFFul, TempSuffix);
    return folder + name;
}

// The new file is created exclusively and never through a link: whatever lies at a name is left alone.
int CreateTemporary(const SafeWriteCalls& calls, const std::string& folder, std::string& temp)
{
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temp = calls.temporaryName(folder, attempt);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    const int err = errno;
    throw IoError("Im Ordner " + Quoted(folder) + " kann keine neue Datei " + Quoted(temp) +
                  " angelegt werden: " + SystemErrorText(err));
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// After the rename the folder's entry must reach the disk too, or a power cut can bring back the old file.
void SyncFolder(const SafeWriteCalls& calls, const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    calls.sync(fd);
    ::close(fd);
}

} // namespace

std::string SystemErrorText(int err)
{
    switch (err) {
    case ENOENT: return "Die Datei existiert nicht.";
    case EACCES:
    case EPERM: return "Zugriff verweigert.";
    case EISDIR: return "Das ist ein Ordner, keine Datei.";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Ordner.";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang.";
    case ENOSPC:
    case EDQUOT: return "Kein Platz mehr auf dem Datenträger.";
    case EFBIG: return "Die Datei wird zu groß.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    case EIO: return "Der Datenträger meldet einen Lesefehler oder Schreibfehler.";
    case ENXIO:
    case ENODEV: return "Das ist keine gewöhnliche Datei.";
    case ELOOP: return "Die Verknüpfungen des Pfades führen im Kreis.";
    case EEXIST: return "Die Datei besteht schon.";
    case EBUSY:
    case ETXTBSY: return "Die Datei wird gerade benutzt.";
    case EMFILE:
    case ENFILE: return "Zu viele Dateien sind gleichzeitig geöffnet.";
    case ENOMEM: return "Nicht genug Speicher.";
    case EXDEV: return "Die Datei liegt auf einem anderen Datenträger.";
    case EINVAL: return "Der Dateiname oder die Datei ist ungültig.";
    case EAGAIN:
    case EINTR: return "Der Vorgang wurde unterbrochen; bitte noch einmal versuchen.";
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case ENETUNREACH: return "Der Netzwerkordner antwortet nicht.";
    case EMLINK: return "Der Ordner ist voll.";
    default: return "Systemfehler Nummer " + std::to_string(err) + ".";
    }
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool NameIsMissing(const std::string& path)
{
    struct stat st {};
    return path.empty() || (::stat(path.c_str(), &st) != 0 && errno == ENOENT);
}

std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t maxBytes)
{
    if (path.empty())
        throw IoError("Kein Dateiname angegeben.");
    // Without O_NONBLOCK a named pipe chosen as a file would hold the game at the open until someone
    // writes into it; with it the open returns and the check below refuses the pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw IoError("Die Datei " + Quoted(path) + " kann nicht geöffnet werden: " + SystemErrorText(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        throw IoError(Quoted(path) + (folder ? " ist ein Ordner, keine Datei." : " ist keine gewöhnliche Datei."));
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
            throw IoError("Die Datei " + Quoted(path) + " kann nicht gelesen werden: " + SystemErrorText(err));
        }
        if (n == 0)
            break;
        have += size_t(n);
    }
    ::close(fd);
    bytes.resize(have);
    return bytes;
}

SafeWriteCalls SystemWriteCalls() { return {TemporaryName, ::fsync, ::rename}; }

void WriteFileSafely(const std::string& path, const std::vector<uint8_t>& bytes)
{
    WriteFileSafely(SystemWriteCalls(), path, bytes);
}

void WriteFileSafely(const SafeWriteCalls& calls, const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (path.empty())
        throw IoError("Kein Dateiname angegeben.");
    const std::string target = ResolveLinks(path);
    const std::string cannotWrite = "Die Datei " + Quoted(target) + " kann nicht geschrieben werden: ";
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        throw IoError(cannotWrite + SystemErrorText(errno));
    if (exists && S_ISDIR(st.st_mode))
        throw IoError(cannotWrite + SystemErrorText(EISDIR));
    if (exists && !S_ISREG(st.st_mode))
        throw IoError(cannotWrite + SystemErrorText(ENXIO));
    // A file the player made read-only is kept; replacing it would undo his protection.
    if (exists && (st.st_mode & 0222) == 0)
        throw IoError("Die Datei " + Quoted(target) + " ist schreibgeschützt und bleibt unverändert.");

    const std::string folder = FolderOf(target);
    RemoveStaleTemporaries(folder);
    std::string temp;
    const int fd = CreateTemporary(calls, folder, temp);
    const auto fail = [&](const std::string& what, int err) {
        ::unlink(temp.c_str());
        throw IoError(what + SystemErrorText(err));
    };
    const std::string cannotWriteTemp = "Die neue Datei " + Quoted(temp) + " kann nicht geschrieben werden: ";
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) {
        const int err = errno;
        ::close(fd);
        fail(cannotWriteTemp, err);
    }
    if (!WriteAll(fd, bytes) || calls.sync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        fail(cannotWriteTemp, err);
    }
    if (::close(fd) != 0)
        fail(cannotWriteTemp, errno);
    if (calls.rename(temp.c_str(), target.c_str()) != 0)
        fail("Die Datei " + Quoted(target) + " kann nicht ersetzt werden: ", errno);
    SyncFolder(calls, folder);
}

} // namespace ek
