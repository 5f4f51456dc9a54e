// Runs a built program as a child process and captures its output and exit status, for tests.
#include "run_program.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

RunResult runProgram(const std::string &program, const std::vector<std::string> &args,
                     const RunOptions &options)
{
    // The child writes into files rather than pipes: nothing can block however much it writes.
    const std::filesystem::path capture = makeTempDir();
    const bool captured = options.stdoutFile.empty() && !options.stdoutReaderGone;
    const std::string outPath = captured ? (capture / "stdout").string() : options.stdoutFile;
    const std::string errPath = (capture / "stderr").string();

    // A pipe with no reader: its read end is closed before the child starts.
    int pipeEnds[2] = {-1, -1};
    if (options.stdoutReaderGone) {
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
            std::perror("pipe2");
            std::abort();
        }
        close(pipeEnds[0]);
    }

    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int in = open("/dev/null", O_RDONLY);
        const int out = options.stdoutReaderGone
                            ? pipeEnds[1]
                            : open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
            dup2(err, 2) < 0 || chdir(options.workdir.c_str()) != 0)
            _exit(126);
        // An ignored disposition is inherited across exec; a caught one is reset to the default.
        signal(SIGPIPE, options.ignoreSigpipe ? SIG_IGN : SIG_DFL);
        for (const int fd : options.closed)
            close(fd);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (options.stdoutReaderGone)
        close(pipeEnds[1]);

    RunResult result{"", "", -1};
    int wstatus = 0;
    if (pid > 0 && waitpid(pid, &wstatus, 0) == pid) {
        if (WIFEXITED(wstatus))
            result.status = WEXITSTATUS(wstatus);
        else if (WIFSIGNALED(wstatus))
            result.status = 128 + WTERMSIG(wstatus);
    }
    if (captured)
        result.out = readFile(outPath);
    result.err = readFile(errPath);
    std::filesystem::remove_all(capture);
    return result;
}
