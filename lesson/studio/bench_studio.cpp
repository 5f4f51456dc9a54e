// Times the costliest commands that studio's rule accepts, each as a whole process with its output
// thrown away, as a student's shell runs it.
#include "costliest.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The command costliest[i], labelled with its name.
static void BM_studio(benchmark::State &state)
{
    const Costliest &c = costliest.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(c.name);
    std::vector<char *> argv{const_cast<char *>(STUDIO_PATH)};
    for (const char *a : c.args)
        argv.push_back(const_cast<char *>(a));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
        pid_t pid = 0;
        int stato = 0;
        if (posix_spawn(&pid, STUDIO_PATH, &azioni, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &stato, 0) != pid || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
            state.SkipWithError("studio did not run to its end");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&azioni);
}

BENCHMARK(BM_studio)
    ->DenseRange(0, static_cast<int>(costliest.size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

BENCHMARK_MAIN();
