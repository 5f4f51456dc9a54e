// Times the costliest commands that studio's rule accepts, and the diagnosis of each program's
// output, each as a whole process with its output thrown away, as a student's shell runs it.
#include "costliest.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs studio with `args`, standard output thrown away, as often as the state asks.
static void corri(benchmark::State &state, const std::vector<const char *> &args)
{
    std::vector<char *> argv{const_cast<char *>(STUDIO_PATH)};
    for (const char *a : args)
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

// The command costliest[i], labelled with its name.
static void BM_studio(benchmark::State &state)
{
    const Costliest &c = costliest.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(c.name);
    corri(state, c.args);
}

// The folder of the benchmark's inputs, where drelvo writes its drelvo.txt too.
static const std::string cartella =
    (std::filesystem::temp_directory_path() / "studio_bench_diagnosi").string();

// `file` with what a program writes with `args` under `prima` (a transcript's run line) added at
// its end.
static std::string uscitaDi(const char *programma, const std::string &args, const char *prima,
                            const std::string &file)
{
    const std::string comando = "cd " + cartella + " && { printf '" + prima + "'; " + programma +
                                " " + args + "; } >> " + file;
    return std::system(comando.c_str()) == 0 ? file : "";
}

// A new empty file's name in the folder.
static std::string nuovo(const char *nome)
{
    std::filesystem::create_directories(cartella);
    std::string f = cartella + "/" + nome;
    std::filesystem::remove(f);
    return f;
}

// The diagnosis of the reference's own outputs: the costliest that a transcript of 10^7 terms
// makes, where all of the known choices print it to the end, and a transcript of many runs.
static void BM_diagnosi(benchmark::State &state)
{
    struct Caso {
        const char *nome;
        const char *programma;
        std::string file;
    };
    static const std::string tallix10 = [&] {
        std::string f = nuovo("tallix_dieci.txt");
        for (int i = 0; i < 10; ++i) {
            const std::string k2 = std::to_string(1'000'001 + i);
            uscitaDi(TALLIX_PATH, "2 " + k2, ("$ ./tallix 2 " + k2 + "\\n").c_str(), f);
        }
        return f;
    }();
    // Many short runs: the cost of the transcript's length itself.
    static const std::string tallixMolte = [&] {
        std::string f = nuovo("tallix_molte.txt");
        for (int i = 0; i < 2000; ++i) {
            const std::string limiti =
                std::to_string(2 + (10 * i)) + " " + std::to_string(11 + (10 * i));
            uscitaDi(TALLIX_PATH, limiti, ("$ ./tallix " + limiti + "\\n").c_str(), f);
        }
        return f;
    }();
    static const std::vector<Caso> casi = {
        {"drelvo", "drelvo", uscitaDi(DRELVO_PATH, "", "", nuovo("drelvo_stdout.txt"))},
        {"marlet", "marlet", uscitaDi(MARLET_PATH, "", "", nuovo("marlet.txt"))},
        {"tallix 2 10000000", "tallix",
         uscitaDi(TALLIX_PATH, "2 10000000", "$ ./tallix 2 10000000\\n", nuovo("tallix.txt"))},
        {"tallix, 10 runs of 10^6", "tallix", tallix10},
        {"tallix, 2000 runs of 10 terms", "tallix", tallixMolte},
    };
    const Caso &c = casi.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(c.nome);
    if (c.file.empty()) {
        state.SkipWithError("the program's output could not be made");
        return;
    }
    corri(state, {"diagnosi", c.programma, c.file.c_str()});
}

BENCHMARK(BM_diagnosi)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

BENCHMARK(BM_studio)
    ->DenseRange(0, static_cast<int>(costliest.size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

BENCHMARK_MAIN();
