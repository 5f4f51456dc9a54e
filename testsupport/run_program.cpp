// Runs a built program as a child process and captures its output and exit status, for tests.
#include "run_program.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

const char *faultsUnavailable()
{
#ifdef FAULTS_UNAVAILABLE
    return FAULTS_UNAVAILABLE;
#else
    // "TracerPid:\t0" unless a debugger or strace traces this process already, which only the run
    // can tell.
    const std::string status = readFile("/proc/self/status");
    const std::string field = "TracerPid:";
    const std::size_t at = status.find(field);
    if (at != std::string::npos && std::atoi(status.c_str() + at + field.size()) != 0)
        return "this process is traced already, and a process has one tracer at most";
    return nullptr;
#endif
}

const char *localeUnavailable(const std::string &locale)
{
    if (locale == "C" || locale == "C.UTF-8")
        return nullptr;
#ifdef LOCALES_UNAVAILABLE
    return LOCALES_UNAVAILABLE;
#else
    return nullptr;
#endif
}

std::filesystem::path makeTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "test-XXXXXX").string();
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
    // A short read is the end of the file or a failure: either way nothing more is read.
    char chunk[4096];
    for (std::size_t got = sizeof chunk; got == sizeof chunk;) {
        got = std::fread(chunk, 1, sizeof chunk, in);
        content.append(chunk, got);
    }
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

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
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

// The words that start `program`: strace first when a fault is asked for, then stdbuf, then the
// emulator in a cross build.
std::vector<std::string> commandLine(const std::string &program,
                                     const std::vector<std::string> &args,
                                     const RunOptions &options)
{
    std::vector<std::string> words;
#ifdef STRACE_PATH
    // Its trace goes nowhere, and it says nothing of its own on the standard error it shares with
    // the program. The path is given as the program names it, for the calls that take a path, and
    // whole, for those on a descriptor: strace matches these by the file's whole path, and can
    // make a relative path whole only when the file exists already.
    const Fault &fault = options.fault;
    if (!fault.path.empty()) {
        const std::string whole = std::filesystem::absolute(options.workdir / fault.path);
        words.insert(words.end(), {STRACE_PATH, "-o", "/dev/null", "--quiet=all", "-P", fault.path,
                                   "-P", whole});
        for (const Injection &injection : fault.injections) {
            std::string inject = "inject=" + injection.call + ":error=" + injection.error;
            if (injection.when != 0)
                inject += ":when=" + std::to_string(injection.when);
            words.insert(words.end(), {"-e", inject});
        }
#ifdef __SANITIZE_ADDRESS__
        // LeakSanitizer stops the world with ptrace, which a traced process cannot: under strace
        // the leak check is off, and every other check stays.
        const char *asan = std::getenv("ASAN_OPTIONS");
        words.insert(words.end(), {"-E", std::string("ASAN_OPTIONS=") +
                                             (asan != nullptr ? asan : "") + ":detect_leaks=0"});
#endif
    }
#endif
    if (!options.stdbuf.empty())
        words.insert(words.end(), {STDBUF_PATH, options.stdbuf});
#ifdef TARGET_EMULATOR
    // Without binfmt_misc the kernel cannot exec a foreign binary, only the emulator with it.
    if (!options.hostProgram)
        words.emplace_back(TARGET_EMULATOR);
#endif
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

// The test's environment with the locale of `options` alone: LC_ALL set, every other variable
// that would name one (LANG, LC_*, LANGUAGE) left out, and LOCPATH naming the locales made for the
// tests, so that a test program run by hand finds them as one run by ctest does.
std::vector<std::string> environmentFor(const RunOptions &options)
{
    std::vector<std::string> variables;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string_view v = *variable;
        if (!v.starts_with("LANG=") && !v.starts_with("LANGUAGE=") && !v.starts_with("LC_") &&
            !v.starts_with("LOCPATH="))
            variables.emplace_back(v);
    }
    variables.push_back("LC_ALL=" + options.locale);
#ifdef TEST_LOCALES
    variables.emplace_back("LOCPATH=" TEST_LOCALES);
#endif
    return variables;
}

// The pointers to `words` that exec takes, ending in nullptr.
std::vector<char *> pointersTo(std::vector<std::string> &words)
{
    std::vector<char *> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string &word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The calls below, between fork and exec, are all async-signal-safe.

void writeAll(int fd, const char *text)
{
    for (std::size_t left = std::strlen(text); left > 0;) {
        const ssize_t done = write(fd, text, left);
        if (done <= 0)
            return;
        text += done;
        left -= static_cast<std::size_t>(done);
    }
}

// Says on the captured standard error which step failed and why, and ends the child.
[[noreturn]] void childFails(int errPipe, const char *step, int status = 126)
{
    const char *reason = strerrordesc_np(errno);
    writeAll(errPipe, "runProgram: ");
    writeAll(errPipe, step);
    writeAll(errPipe, ": ");
    writeAll(errPipe, reason != nullptr ? reason : "unknown error");
    writeAll(errPipe, "\n");
    _exit(status);
}

// In the child: sets up descriptors 0 to 2, the signal and the limits, then execs `argv` with
// the environment `envp`. `outPipe` is -1 when stdout goes to a file. Every failure is told on
// `errPipe`.
[[noreturn]] void startChild(const RunOptions &options, int outPipe, int errPipe,
                             const std::vector<char *> &argv, const std::vector<char *> &envp)
{
    if (chdir(options.workdir.c_str()) != 0)
        childFails(errPipe, "chdir");
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (in < 0)
        childFails(errPipe, "open /dev/null");
    const int outFlags =
        O_WRONLY | O_CREAT | O_CLOEXEC | (options.stdoutAppend ? O_APPEND : O_TRUNC);
    const int out = outPipe >= 0 ? outPipe : open(options.stdoutFile.c_str(), outFlags, 0644);
    if (out < 0)
        childFails(errPipe, "open the standard output file");
    // Each moved above 2 before it is put on 0, 1 or 2, where it is then open across exec: were
    // one of them on its own target already (this process started with that descriptor closed),
    // dup2 onto itself would leave it to close at exec, and one on an earlier target would be
    // overwritten by it.
    const int sources[3] = {in, out, errPipe};
    int high[3] = {-1, -1, -1};
    for (int i = 0; i < 3; ++i) {
        high[i] = fcntl(sources[i], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (high[i] < 0)
            childFails(errPipe, "fcntl F_DUPFD_CLOEXEC");
    }
    errPipe = high[2];
    for (int i = 0; i < 3; ++i) {
        if (dup2(high[i], i) != i)
            childFails(errPipe, "dup2");
    }
    // From here on standard error is the pipe. Every descriptor above 2 is closed: the copies
    // above, and whatever this process holds or inherited. The C library's closefrom reads
    // /proc/self/fd where close_range is missing (Linux before 5.11), and ends the process when
    // it can do neither; before the limits, which may leave no descriptor for /proc/self/fd.
    errPipe = STDERR_FILENO;
    closefrom(STDERR_FILENO + 1);
    umask(options.umask);
    // An ignored disposition is inherited across exec; a caught one is reset to the default.
    signal(SIGPIPE, options.ignoreSigpipe ? SIG_IGN : SIG_DFL);
    for (const auto &[resource, value] : options.limits) {
        const rlimit limit{value, value};
        if (setrlimit(resource, &limit) != 0)
            childFails(errPipe, "setrlimit");
    }
    for (const int fd : options.closed)
        close(fd);
    execve(argv[0], argv.data(), envp.data());
    childFails(errPipe, "execve", 127);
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
    const std::vector<char *> argv = pointersTo(words);
    std::vector<std::string> variables = environmentFor(options);
    const std::vector<char *> envp = pointersTo(variables);

    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
        startChild(options, outPipe[1], errPipe[1], argv, envp);
    if (outPipe[1] >= 0)
        close(outPipe[1]);
    close(errPipe[1]);

    RunResult result{"", "", -1};
    drain(outPipe[0], errPipe[0], result.out, result.err);
    result.status = waitStatus(pid);
    return result;
}
