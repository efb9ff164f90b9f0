// Start-up of `velmora --screenshot` against an empty Qt Quick window (first_frame_floor), both
// offscreen, run in turn in the same rounds so that the noise of a shared machine falls on both. Each
// run is timed from just before its process is spawned to its first frameSwapped (each program writes
// the monotonic time of that frame to the file VELMORA_FIRST_FRAME_RECORD names) and to its exit; the
// peak memory is the child's ru_maxrss. Prints the medians, their ratios and the median of the
// ratios of each round's pair.
//
// The app runs in a throw-away profile with no session bus and no host of its own, so it talks to no
// server (a screenshot run without a host names 127.0.0.1, and the splash needs no server at all).
//
//   bench_first_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// A child that has not finished by then is killed and the bench fails.
constexpr long long runTimeoutNanoseconds = 30LL * 1000 * 1000 * 1000;

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Run {
    double firstFrameMs = 0;
    double wholeMs = 0;
    long maxRssKb = 0;
};

struct Program {
    const char *name;
    std::vector<std::string> arguments;
    std::vector<Run> runs;
};

// The environment of every child: this one's, offscreen, without a host, in the throw-away profile.
std::vector<std::string> childEnvironment(const QString &profile, const QString &record)
{
    static const char *const dropped[] = {"VELMORA_HOST",
                                          "VELMORA_PORT",
                                          "VELMORA_CA_FILE",
                                          "VELMORA_FIRST_FRAME_RECORD",
                                          "QT_QPA_PLATFORM",
                                          "HOME",
                                          "XDG_CONFIG_HOME",
                                          "XDG_DATA_HOME",
                                          "XDG_CACHE_HOME",
                                          "XDG_RUNTIME_DIR",
                                          "DBUS_SESSION_BUS_ADDRESS",
                                          "QT_QUICK_BACKEND"};
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string line(*entry);
        const std::string name = line.substr(0, line.find('='));
        if (std::none_of(std::begin(dropped), std::end(dropped), [&](const char *d) { return name == d; }))
            environment.push_back(line);
    }
    const std::string root = profile.toStdString();
    const QByteArray backend = qgetenv("QT_QUICK_BACKEND");
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("QT_QUICK_BACKEND=" +
                          (backend.isEmpty() ? std::string("software") : backend.toStdString()));
    environment.push_back("HOME=" + root + "/home");
    environment.push_back("XDG_CONFIG_HOME=" + root + "/home/.config");
    environment.push_back("XDG_DATA_HOME=" + root + "/home/.local/share");
    environment.push_back("XDG_CACHE_HOME=" + root + "/cache");
    environment.push_back("XDG_RUNTIME_DIR=" + root + "/runtime");
    // No keyring: the secure store turns memory-only, as in the tests.
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + root + "/no-session-bus");
    environment.push_back("VELMORA_FIRST_FRAME_RECORD=" + record.toStdString());
    return environment;
}

std::optional<Run> runOnce(const Program &program, const QString &profile, const QString &picture)
{
    const QString record = profile + QStringLiteral("/first-frame");
    QFile::remove(record);
    QFile::remove(picture);
    std::vector<std::string> environment = childEnvironment(profile, record);
    std::vector<char *> envp;
    for (std::string &line : environment)
        envp.push_back(line.data());
    envp.push_back(nullptr);
    std::vector<std::string> arguments = program.arguments;
    arguments.push_back(picture.toStdString());
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // What the programs print would only get in the way of the table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QString log = profile + QStringLiteral("/stderr.log");
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, QFile::encodeName(log).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const long long started = monotonicNanoseconds();
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (const int error = spawnError) {
        std::fprintf(stderr, "%s: cannot start: %s\n", program.name, std::strerror(error));
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child)
            break;
        if (done < 0 && errno != EINTR) {
            std::fprintf(stderr, "%s: wait failed: %s\n", program.name, std::strerror(errno));
            return std::nullopt;
        }
        if (monotonicNanoseconds() - started > runTimeoutNanoseconds) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            std::fprintf(stderr, "%s: no exit within %lld s\n", program.name,
                         runTimeoutNanoseconds / 1000000000);
            return std::nullopt;
        }
        const timespec pause{0, 200 * 1000};
        nanosleep(&pause, nullptr);
    }
    const long long ended = monotonicNanoseconds();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        QFile said(log);
        std::fprintf(stderr, "%s: failed (status %d)\n%s", program.name, status,
                     said.open(QIODevice::ReadOnly) ? said.readAll().constData() : "");
        return std::nullopt;
    }
    QFile recorded(record);
    bool ok = false;
    const long long firstFrame =
        recorded.open(QIODevice::ReadOnly) ? recorded.readAll().trimmed().toLongLong(&ok) : 0;
    if (!ok) {
        std::fprintf(stderr, "%s: recorded no first frame\n", program.name);
        return std::nullopt;
    }
    if (QImage(picture).isNull()) {
        std::fprintf(stderr, "%s: saved no picture\n", program.name);
        return std::nullopt;
    }
    return Run{(firstFrame - started) / 1e6, (ended - started) / 1e6, usage.ru_maxrss};
}

template <typename Pick> std::vector<double> column(const std::vector<Run> &runs, Pick pick)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(pick(run));
    return values;
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 15;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N]\n", argv[0]);
            return 2;
        }
    }
    rounds = std::clamp(rounds, 1, 200);

    QTemporaryDir profile;
    if (!profile.isValid())
        return 1;
    for (const char *folder : {"home/.config", "home/.local/share", "cache", "runtime"})
        QDir(profile.path()).mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(profile.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString picture = profile.filePath(QStringLiteral("first-screen.png"));

    Program floor{"empty window", {FIRST_FRAME_FLOOR_BINARY}, {}};
    Program app{"velmora --screenshot", {VELMORA_APP_BINARY, "--screenshot"}, {}};
    // One warm-up round (file caches, font caches), then the rounds, each in the other order than the last.
    for (int round = -1; round < rounds; ++round) {
        Program *order[2] = {&floor, &app};
        if (round % 2)
            std::swap(order[0], order[1]);
        for (Program *program : order) {
            const std::optional<Run> run = runOnce(*program, profile.path(), picture);
            if (!run)
                return 1;
            if (round >= 0)
                program->runs.push_back(*run);
        }
    }

    const auto firstFrame = [](const Run &run) { return run.firstFrameMs; };
    const auto whole = [](const Run &run) { return run.wholeMs; };
    const auto memory = [](const Run &run) { return double(run.maxRssKb); };
    std::printf("%d rounds, medians\n", rounds);
    std::printf("%-22s %14s %14s %14s\n", "", "first frame ms", "whole run ms", "peak RSS KiB");
    for (const Program *program : {&floor, &app})
        std::printf(
            "%-22s %14.1f %14.1f %14.0f\n", program->name, bench::median(column(program->runs, firstFrame)),
            bench::median(column(program->runs, whole)), bench::median(column(program->runs, memory)));
    std::vector<double> firstFrameRatios, wholeRatios;
    for (size_t i = 0; i < app.runs.size(); ++i) {
        firstFrameRatios.push_back(app.runs[i].firstFrameMs / floor.runs[i].firstFrameMs);
        wholeRatios.push_back(app.runs[i].wholeMs / floor.runs[i].wholeMs);
    }
    std::printf("%-22s %14.2f %14.2f\n", "ratio, round by round", bench::median(firstFrameRatios),
                bench::median(wholeRatios));
    std::printf("%-22s %14.2f %14.2f %14.2f\n", "ratio of the medians",
                bench::median(column(app.runs, firstFrame)) / bench::median(column(floor.runs, firstFrame)),
                bench::median(column(app.runs, whole)) / bench::median(column(floor.runs, whole)),
                bench::median(column(app.runs, memory)) / bench::median(column(floor.runs, memory)));
    return 0;
}
