// Runs a built program as a child process and captures its output and exit status, for tests.
#include "run_program.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

bool underEmulator()
{
#ifdef TARGET_EMULATOR
    return true;
#else
    return false;
#endif
}

std::filesystem::path makeTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "prova-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

std::string readFile(const std::filesystem::path &path)
{
    std::string content;
    std::FILE *in = std::fopen(path.c_str(), "rb");
    if (in == nullptr)
        return content;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        content.append(chunk, got);
    std::fclose(in);
    return content;
}

void writeFile(const std::filesystem::path &path, const std::string &content)
{
    std::FILE *out = std::fopen(path.c_str(), "wb");
    if (out == nullptr || std::fwrite(content.data(), 1, content.size(), out) != content.size() ||
        std::fclose(out) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

const std::vector<Buffering> &bufferings()
{
    static const std::vector<Buffering> all{
        {"FullyBuffered", ""}, {"LineBuffered", "-oL"}, {"Unbuffered", "-o0"}};
    return all;
}

const std::vector<StdoutFailure> &stdoutFailures()
{
    RunOptions full;
    full.stdoutFile = "/dev/full";
    RunOptions closed;
    closed.closed = {1};
    RunOptions readerGone;
    readerGone.stdoutReaderGone = true;
    RunOptions readerGoneIgnored = readerGone;
    readerGoneIgnored.ignoreSigpipe = true;
    // 16 bytes: less than any of the programs' outputs.
    RunOptions limited;
    limited.stdoutFile = "out.txt";
    limited.limits = {{RLIMIT_FSIZE, 16}};
    static const std::vector<StdoutFailure> all{
        {"FullDisk", full, 1, "No space left on device"},
        {"Closed", closed, 1, "Bad file descriptor"},
        {"ReaderGoneSigpipeIgnored", readerGoneIgnored, 1, "Broken pipe"},
        // SIGPIPE at its default ends the program at the write, silently, as it ends seq.
        {"ReaderGone", readerGone, 128 + SIGPIPE, ""},
        {"FileSizeLimit", limited, 1, "File too large"}};
    return all;
}

namespace
{

// A pipe whose ends are closed at exec: the child keeps only the copies it moves to 0, 1 or 2.
void openPipe(int (&ends)[2])
{
    if (pipe2(ends, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::abort();
    }
}

// Reads both pipes to their end, whichever the child writes first, so that neither can fill up
// and block it. A descriptor of -1 is skipped.
void drain(int outFd, int errFd, std::string &out, std::string &err)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string *into[2] = {&out, &err};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            std::perror("poll");
            std::abort();
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char chunk[4096];
            const ssize_t got = read(fds[i].fd, chunk, sizeof chunk);
            if (got > 0) {
                into[i]->append(chunk, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
    }
}

// The words that start `program`: stdbuf first when asked for, then the emulator in a cross build.
std::vector<std::string> commandLine(const std::string &program,
                                     const std::vector<std::string> &args,
                                     const RunOptions &options)
{
    std::vector<std::string> words;
    if (!options.stdbuf.empty())
        words.insert(words.end(), {"/usr/bin/stdbuf", options.stdbuf});
#ifdef TARGET_EMULATOR
    // Without binfmt_misc the kernel cannot exec a foreign binary, only the emulator with it.
    if (!options.hostProgram)
        words.emplace_back(TARGET_EMULATOR);
#endif
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

// In the child: sets up descriptors 0 to 2, the signal and the limits, then execs `argv`. Only
// async-signal-safe calls between fork and exec. `outPipe` is -1 when stdout goes to a file.
[[noreturn]] void startChild(const RunOptions &options, int outPipe, int errPipe,
                             const std::vector<char *> &argv)
{
    if (chdir(options.workdir.c_str()) != 0)
        _exit(126);
    const int outFlags =
        O_WRONLY | O_CREAT | O_CLOEXEC | (options.stdoutAppend ? O_APPEND : O_TRUNC);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = outPipe >= 0 ? outPipe : open(options.stdoutFile.c_str(), outFlags, 0644);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(errPipe, 2) < 0)
        _exit(126);
    // An ignored disposition is inherited across exec; a caught one is reset to the default.
    signal(SIGPIPE, options.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    for (const auto &[resource, value] : options.limits) {
        const rlimit limit{value, value};
        if (setrlimit(resource, &limit) != 0)
            _exit(126);
    }
    // Whatever else this process holds, from its own parent too, is closed at exec.
    if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
        _exit(126);
    for (const int fd : options.closed)
        close(fd);
    execv(argv[0], argv.data());
    _exit(127);
}

// The child's exit status, or 128 + the signal's number when a signal ended it.
int waitStatus(pid_t pid)
{
    int wstatus = 0;
    if (pid <= 0 || waitpid(pid, &wstatus, 0) != pid)
        return -1;
    if (WIFSIGNALED(wstatus))
        return 128 + WTERMSIG(wstatus);
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

} // namespace

RunResult runProgram(const std::string &program, const std::vector<std::string> &args,
                     const RunOptions &options)
{
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if (options.stdoutFile.empty())
        openPipe(outPipe);
    openPipe(errPipe);
    if (options.stdoutReaderGone) {
        close(outPipe[0]);
        outPipe[0] = -1;
    }

    std::vector<std::string> words = commandLine(program, args, options);
    std::vector<char *> argv;
    argv.reserve(words.size() + 1);
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
        startChild(options, outPipe[1], errPipe[1], argv);
    if (outPipe[1] >= 0)
        close(outPipe[1]);
    close(errPipe[1]);

    RunResult result{"", "", -1};
    drain(outPipe[0], errPipe[0], result.out, result.err);
    result.status = waitStatus(pid);
    return result;
}
