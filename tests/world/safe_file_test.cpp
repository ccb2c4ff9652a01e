// Writing save games and the hiscore file: the old file is replaced all or nothing, through a new file
// of our own that nothing planted in the folder can turn elsewhere, with its mode kept.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {
namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder()
    {
        char tmpl[] = "/tmp/ek_safe_file_XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~Folder() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    void Put(const std::string& name, const std::string& text) const
    {
        std::ofstream(File(name), std::ios::binary) << text;
    }
    std::string Get(const std::string& name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Everything in the folder, so that a test sees any file a write left behind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

const std::vector<uint8_t> NewBytes = {'n', 'e', 'u'};

std::string WriteError(const std::string& path)
{
    try {
        WriteFileSafely(path, NewBytes);
    } catch (const IoError& e) {
        return e.what();
    }
    return {};
}

// Files planted beside the target are left alone, and a link at the target is followed, not replaced.
TEST(SafeFile, PlantedFilesAndLinksStayAsTheyWere)
{
    Folder d;
    d.Put("keep.sav", "alt");
    d.Put("keep.sav.tmp", "fremd");
    d.Put("opfer", "unberührt");
    fs::create_symlink(d.File("opfer"), d.File("keep.sav.tmp2"));
    fs::create_symlink(d.File("opfer"), d.File(".emberkeep-00000000.tmp"));
    d.Put("echt.sav", "alt");
    fs::create_symlink("echt.sav", d.File("link.sav")); // relative, as a player makes it
    fs::create_symlink("link.sav", d.File("kette.sav"));
    fs::create_symlink("neu.sav", d.File("vorbestellt.sav")); // a link to a file not made yet

    WriteFileSafely(d.File("keep.sav"), NewBytes);
    WriteFileSafely(d.File("kette.sav"), NewBytes);
    WriteFileSafely(d.File("vorbestellt.sav"), NewBytes);
    EXPECT_EQ(d.Get("keep.sav"), "neu");
    EXPECT_EQ(d.Get("keep.sav.tmp"), "fremd");
    EXPECT_EQ(d.Get("opfer"), "unberührt");
    EXPECT_EQ(d.Get("echt.sav"), "neu");
    EXPECT_TRUE(fs::is_symlink(d.File("link.sav")));
    EXPECT_TRUE(fs::is_symlink(d.File("kette.sav")));
    EXPECT_EQ(d.Get("neu.sav"), "neu");
    EXPECT_TRUE(fs::is_symlink(d.File("vorbestellt.sav")));
    const std::vector<std::string> expected = {".emberkeep-00000000.tmp",
                                               "echt.sav",
                                               "keep.sav",
                                               "keep.sav.tmp",
                                               "keep.sav.tmp2",
                                               "kette.sav",
                                               "link.sav",
                                               "neu.sav",
                                               "opfer",
                                               "vorbestellt.sav"};
    EXPECT_EQ(d.Names(), expected);
}

// The temporary file is created exclusively: a file that lies at its name is never opened, emptied
// or renamed over the target; the write takes the next name.
TEST(SafeFile, TemporaryFileIsCreatedExclusively)
{
    Folder d;
    d.Put("keep.sav", "alt");
    d.Put("besetzt.tmp", "fremd");
    SafeWriteCalls calls = SystemWriteCalls();
    calls.temporaryName = [](const std::string& folder, unsigned attempt) {
        return folder + (attempt == 0 ? "/besetzt.tmp" : "/frei.tmp");
    };
    WriteFileSafely(calls, d.File("keep.sav"), NewBytes);
    EXPECT_EQ(d.Get("keep.sav"), "neu");
    EXPECT_EQ(d.Get("besetzt.tmp"), "fremd");
    EXPECT_EQ(d.Names(), (std::vector<std::string>{"besetzt.tmp", "keep.sav"}));
}

// The new file's bytes reach the disk before it takes the old one's name, and the folder's entry after:
// a power cut between the two leaves the old file or the whole new one, never an empty one.
TEST(SafeFile, NewFileIsFlushedBeforeTheRename)
{
    Folder d;
    d.Put("keep.sav", "alt");
    std::vector<std::string> steps;
    SafeWriteCalls calls = SystemWriteCalls();
    const SafeWriteCalls system = SystemWriteCalls();
    calls.sync = [&](int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        steps.push_back(S_ISDIR(st.st_mode) ? "sync folder" : "sync file of " + std::to_string(st.st_size) + " bytes");
        return system.sync(fd);
    };
    calls.rename = [&](const char* from, const char* to) {
        steps.push_back("rename");
        return system.rename(from, to);
    };
    WriteFileSafely(calls, d.File("keep.sav"), NewBytes);
    EXPECT_EQ(steps, (std::vector<std::string>{"sync file of 3 bytes", "rename", "sync folder"}));
    EXPECT_EQ(d.Get("keep.sav"), "neu");
}

// The replaced file keeps its mode; a new one gets the usual mode of new files; a read-only one is
// refused with a word and stays unchanged, also for root.
TEST(SafeFile, ModeIsKeptAndReadOnlyIsRefused)
{
    Folder d;
    d.Put("privat.sav", "alt");
    ::chmod(d.File("privat.sav").c_str(), 0600);
    d.Put("gruppe.sav", "alt");
    ::chmod(d.File("gruppe.sav").c_str(), 0664);
    d.Put("fest.sav", "alt");
    ::chmod(d.File("fest.sav").c_str(), 0444);
    const mode_t mask = ::umask(022);
    for (const auto& [name, mode] : {std::pair{"privat.sav", 0600}, {"gruppe.sav", 0664}, {"frisch.sav", 0644}}) {
        WriteFileSafely(d.File(name), NewBytes);
        struct stat st {};
        ::stat(d.File(name).c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, mode_t(mode)) << name;
        EXPECT_EQ(d.Get(name), "neu") << name;
    }
    ::umask(mask);
    const std::string error = WriteError(d.File("fest.sav"));
    EXPECT_NE(error.find("fest.sav\" ist schreibgeschützt"), std::string::npos) << error;
    EXPECT_EQ(d.Get("fest.sav"), "alt");
}

// Names up to the longest a folder takes can be saved: the new file's own name is short.
TEST(SafeFile, LongestNamesCanBeWritten)
{
    Folder d;
    for (const size_t length : {252u, 255u}) {
        const std::string name(length, 'x');
        WriteFileSafely(d.File(name), NewBytes);
        EXPECT_EQ(d.Get(name), "neu") << length;
    }
    EXPECT_EQ(d.Names().size(), 2u);
}

// A write that fails half-way leaves the old file and no new file behind.
TEST(SafeFile, FailedWriteLeavesNothingBehind)
{
    Folder d;
    d.Put("spiel.sav", "alt");
    // The file size limit makes the write itself fail (and the signal it raises is ignored).
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 2;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const std::string error = WriteError(d.File("spiel.sav"));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(error.find("Die neue Datei"), std::string::npos) << error;
    EXPECT_NE(error.find(".emberkeep-"), std::string::npos) << "the error names the file that failed: " << error;
    EXPECT_NE(error.find("zu groß"), std::string::npos) << error;
    EXPECT_EQ(d.Get("spiel.sav"), "alt");
    EXPECT_EQ(d.Names(), std::vector<std::string>{"spiel.sav"});
}

// What a killed game left behind goes with the next write in that folder, once no write can still be
// busy with it; anything else of that look stays.
TEST(SafeFile, LeftoversOfAKilledWriteAreRemovedLater)
{
    Folder d;
    d.Put(".emberkeep-1234abcd.tmp", "vom Absturz");
    d.Put(".emberkeep-0000beef.tmp", "eben erst");
    fs::create_directory(d.path / ".emberkeep-ordner.tmp");
    d.Put("opfer", "unberührt");
    fs::create_symlink(d.File("opfer"), d.File(".emberkeep-link.tmp"));
    const utimbuf hourAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
    for (const char* name : {".emberkeep-1234abcd.tmp", ".emberkeep-ordner.tmp", ".emberkeep-link.tmp"})
        ::utime(d.File(name).c_str(), &hourAgo);
    WriteFileSafely(d.File("spiel.sav"), NewBytes);
    const std::vector<std::string> expected = {".emberkeep-0000beef.tmp", ".emberkeep-link.tmp",
                                               ".emberkeep-ordner.tmp", "opfer", "spiel.sav"};
    EXPECT_EQ(d.Names(), expected);
    EXPECT_EQ(d.Get("opfer"), "unberührt");
}

// Each refusal names the file it is about, in German.
TEST(SafeFile, ErrorsNameTheRightFile)
{
    Folder d;
    fs::create_directory(d.path / "ordner.sav");
    ASSERT_EQ(::mkfifo(d.File("rohr.sav").c_str(), 0600), 0);
    fs::create_symlink("kreis2.sav", d.File("kreis1.sav"));
    fs::create_symlink("kreis1.sav", d.File("kreis2.sav"));
    struct Case {
        std::string path;
        std::string expect;
    };
    const Case cases[] = {
        {d.File("ordner.sav"), "\"" + d.File("ordner.sav") + "\" kann nicht geschrieben werden: Das ist ein Ordner"},
        {d.File("rohr.sav"), "\"" + d.File("rohr.sav") + "\" kann nicht geschrieben werden: Das ist keine gewöhnliche"},
        {d.File("kreis1.sav"), "im Kreis"},
        {d.File("fehlt/spiel.sav"), "Im Ordner \"" + d.File("fehlt") + "\" kann keine neue Datei"},
        {"", "Kein Dateiname"},
    };
    for (const Case& c : cases) {
        const std::string error = WriteError(c.path);
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.path << ": " << error;
    }
    EXPECT_TRUE(fs::is_fifo(d.File("rohr.sav")));
}

// The system's error texts reach the player in German, the rare ones as a number.
TEST(SafeFile, SystemErrorsInGerman)
{
    for (const int err : {ENOENT, EACCES, EPERM, EISDIR, ENOTDIR, ENAMETOOLONG, ENOSPC, EDQUOT, EFBIG,  EROFS, EIO,
                          ENXIO,  ENODEV, ELOOP, EEXIST, EBUSY,   ETXTBSY,      EMFILE, ENFILE, ENOMEM, EXDEV, EINVAL})
        EXPECT_EQ(SystemErrorText(err).find("Systemfehler"), std::string::npos) << err;
    EXPECT_EQ(SystemErrorText(EDOM), "Systemfehler Nummer " + std::to_string(EDOM) + ".");
}

} // namespace
} // namespace ek
