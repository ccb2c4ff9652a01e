/*
 * Appends events, answers, key changes and digests as records at the file's end, and counts a run
 * of equal ticks in one record by overwriting its count byte. Every other record ends the run,
 * because ticks added to the earlier count would be played before that record. After a failed
 * write nothing more is written, though ticks are still counted.
 */
#include "replay/replay_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "replay/replay_header.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {
namespace {

bool WriteAt(int fd, const uint8_t* bytes, size_t n, uint64_t at)
{
    while (n > 0) {
        // pwrite may take fewer bytes than asked, so the loop goes on behind the part that was
        // written; a call broken off by a signal is repeated.
        const ssize_t done = pwrite(fd, bytes, n, off_t(at));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes += done;
        n -= size_t(done);
        at += uint64_t(done);
    }
    return true;
}

} // namespace

ReplayWriter::~ReplayWriter() { Close(); }

void ReplayWriter::Open(const std::string& path, const ReplayHeader& header, const WorldState& start)
{
    Close();
    std::vector<uint8_t> bytes;
    EncodeReplayHeader(header, start, bytes);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        throw IoError("Die Wiederholung " + path + " kann nicht angelegt werden: " + SystemErrorText(errno));
    if (!WriteAt(fd, bytes.data(), bytes.size(), 0)) {
        // Saved first, because close and unlink can change errno.
        const int err = errno;
        close(fd);
        unlink(path.c_str());
        throw IoError("Die Wiederholung " + path + " kann nicht geschrieben werden: " + SystemErrorText(err));
    }
    fd_ = fd;
    path_ = path;
    end_ = bytes.size();
    runCountAt_ = 0;
    // The reader also starts with no keys held, so a first tick without keys needs no key record.
    keys_ = 0;
    ticks_ = 0;
    failed_ = false;
}

void ReplayWriter::Append(const uint8_t* bytes, size_t n)
{
    if (fd_ < 0 || failed_)
        return;
    if (!WriteAt(fd_, bytes, n, end_)) {
        failed_ = true;
        return;
    }
    end_ += n;
}

void ReplayWriter::Event(const ReplayEvent& e)
{
    runCountAt_ = 0;
    uint8_t b[5] = {uint8_t(e.kind)};
    size_t n = 1;
    if (e.kind == ReplayEventKind::KeyDown || e.kind == ReplayEventKind::KeyUp)
        b[n++] = uint8_t(e.value);
    else if (e.kind == ReplayEventKind::Character)
        for (int i = 0; i < 4; ++i)
            b[n++] = uint8_t(e.value >> (8 * i));
    Append(b, n);
}

void ReplayWriter::Answer(bool yes)
{
    runCountAt_ = 0;
    const uint8_t b[2] = {TagAnswer, uint8_t(yes ? 1 : 0)};
    Append(b, 2);
}

void ReplayWriter::Tick(uint16_t keys)
{
    if (fd_ < 0)
        return;
    ++ticks_;
    // Three ticks with the same keys write one record with count 1, then rewrite that byte to 2
    // and 3. The count is a single byte, so tick 256 of a run starts a new record.
    if (keys == keys_ && runCountAt_ != 0 && runCount_ < 255) {
        ++runCount_;
        if (!failed_ && !WriteAt(fd_, &runCount_, 1, runCountAt_))
            failed_ = true;
        return;
    }
    if (keys != keys_) {
        const uint8_t b[3] = {TagKeys, uint8_t(keys), uint8_t(keys >> 8)};
        Append(b, 3);
        keys_ = keys;
    }
    const uint8_t b[2] = {TagTicks, 1};
    // The count is the second byte of the record about to be written, so its place is taken before
    // Append moves the end.
    runCountAt_ = end_ + 1;
    runCount_ = 1;
    Append(b, 2);
}

void ReplayWriter::Digest(uint64_t digest)
{
    runCountAt_ = 0;
    uint8_t b[9] = {TagDigest};
    for (int i = 0; i < 8; ++i)
        b[1 + i] = uint8_t(digest >> (8 * i));
    Append(b, 9);
}

void ReplayWriter::Finish()
{
    if (fd_ < 0)
        return;
    const uint8_t end = TagEnd;
    Append(&end, 1);
    fsync(fd_);
    Close();
}

void ReplayWriter::Close()
{
    if (fd_ >= 0)
        close(fd_);
    // Forgetting the descriptor makes a second Close, such as the destructor's after Finish, do
    // nothing.
    fd_ = -1;
    runCountAt_ = 0;
}

} // namespace ek
