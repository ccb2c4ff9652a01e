/*
 * Starts a program several times and takes the median time until it prints its first-frame line.
 * Each run gives the child a pipe as standard output, an adjusted environment and the requested
 * working directory. The parent reads the pipe against a deadline counted from just before the
 * spawn, then stops and reaps the child before the next run. One failed run ends the measurement
 * and hands its reason to the caller.
 */
#include "startup_time.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

extern char** environ;

namespace ek {
namespace {

using Clock = std::chrono::steady_clock;

struct RunOutcome {
    bool sawFrame = false;
    double seconds = 0;
    std::string problem;
};

std::vector<std::string> ChildEnvironment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        // Inherited values are left out, since a second entry of the same name could hide the one
        // added below.
        if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("EK_EXIT_AFTER_FIRST_FRAME=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("EK_EXIT_AFTER_FIRST_FRAME=1");
    if (!getenv("XDG_RUNTIME_DIR")) {
        const std::string runtime = "/tmp/ek-bench-runtime-" + std::to_string(getuid());
        mkdir(runtime.c_str(), 0700);
        env.push_back("XDG_RUNTIME_DIR=" + runtime);
    }
    return env;
}

// Reads the child's output until the line appears, the output ends or the time is up.
bool WaitForLine(int fd, Clock::time_point start, double timeoutSeconds, double& seconds)
{
    std::string seen;
    char buf[512];
    for (;;) {
        const double left = timeoutSeconds - std::chrono::duration<double>(Clock::now() - start).count();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        // The added millisecond keeps a remainder below 1 ms from becoming a zero timeout and a
        // busy loop.
        if (poll(&p, 1, int(left * 1000) + 1) <= 0)
            continue;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return false;
        seen.append(buf, size_t(n));
        // The search covers all output so far, because one read may end in the middle of the
        // words.
        if (seen.find("first frame") != std::string::npos) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            return true;
        }
    }
}

RunOutcome RunOnce(const std::string& program, const std::string& workDir, double timeoutSeconds)
{
    RunOutcome r;
    int out[2];
    if (pipe(out) != 0) {
        r.problem = "no pipe";
        return r;
    }
    std::vector<std::string> env = ChildEnvironment();
    // These pointers lead into env's strings, so env must stay unchanged until the spawn; a null
    // ends the list.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string prog = program;
    char* argv[] = {prog.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string here = workDir;
    char cwd[4096] = {};
    if (!getcwd(cwd, sizeof cwd)) {
        r.problem = "no working directory";
        return r;
    }
    // posix_spawn has no portable chdir action in glibc 2.36's headers; change around the spawn.
    if (chdir(here.c_str()) != 0) {
        r.problem = "cannot enter " + here;
        return r;
    }
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    // The child inherits workDir, so a relative program path is resolved from there, not from the
    // caller's folder.
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    const bool back = chdir(cwd) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end still open, read would not report the end of output after the
    // child quits.
    close(out[1]);
    if (!back)
        r.problem = "cannot return to the working directory";
    if (rc != 0) {
        close(out[0]);
        r.problem = "cannot start " + program + ": " + std::strerror(rc);
        return r;
    }
    r.sawFrame = WaitForLine(out[0], start, timeoutSeconds, r.seconds);
    if (!r.sawFrame)
        r.problem = "no \"first frame\" line within the time (does it honour EK_EXIT_AFTER_FIRST_FRAME=1?)";
    // A child that has already quit stays a zombie until waitpid, so its pid cannot have gone to
    // another process.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    return r;
}

} // namespace

StartupFigure TimeToFirstFrame(const std::string& program, const std::string& workDir, int runs, double timeoutSeconds)
{
    StartupFigure f;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const RunOutcome r = RunOnce(program, workDir, timeoutSeconds);
        if (!r.sawFrame) {
            f.problem = r.problem;
            return f;
        }
        times.push_back(r.seconds);
    }
    std::sort(times.begin(), times.end());
    f.measured = !times.empty();
    f.runs = int(times.size());
    // For an even count this is the upper middle value: of 4 sorted times, index 2, the third
    // fastest.
    f.medianSeconds = times.empty() ? 0 : times[times.size() / 2];
    return f;
}

} // namespace ek
