// Start-up against an empty Qt Quick window (first_frame_floor), all offscreen, run in turn in the same
// rounds so that the noise of a shared machine falls on all of them. Two rows of the app:
//
// - `velmora --screenshot`: its first frame, which is the splash alone, and its exit once it has saved
//   the splash's picture.
// - `velmora` started as a learner starts it, to the sign-in screen: the first frame of the first
//   screen past the splash (the root holds its splash for two seconds, so that time is mostly the
//   hold), and the peak memory of the whole start once it has settled there: the bench waits until the
//   process has used no processor time for a while (what it loads in the background while the sign-in
//   screen shows counts), then ends it.
//
// Each run is timed from just before its process is spawned to its first frameSwapped (each program
// writes the monotonic time of that frame to the file VELMORA_FIRST_FRAME_RECORD names, and the app that
// of its first screen past the splash to the file VELMORA_FIRST_SCREEN_RECORD names) and to its exit;
// the peak memory is the child's ru_maxrss. Prints the medians, the minimum, median and maximum of the
// ratios of each round's runs against the empty window's, and the ratios of the medians.
//
// The app runs in a throw-away profile with no session bus and no host of its own, so it talks to no
// server (a run without a host names 127.0.0.1, and neither the splash nor the sign-in screen needs a
// server to show). Given --session-bus, the programs reach that bus instead, as on a desktop, where a
// secret service answers on it.
//
//   bench_first_frame [--rounds N] [--session-bus ADDRESS] [--beside PROGRAM] [--no-sign-in]
//       N rounds after one warm-up round (default 15, at most 200); ADDRESS in the form of
//       DBUS_SESSION_BUS_ADDRESS (default: a socket that does not exist); PROGRAM another build of the
//       app (an older one, say), whose --screenshot row runs in the same rounds, for comparison only:
//       the verdict stays this build's; --no-sign-in leaves the start-to-sign-in row out (quicker
//       rounds when only the first frame is looked at)

#include "BenchFigures.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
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
    // Runs to its first screen past the splash and is ended there once settled, instead of saving a
    // picture of its first frame and quitting by itself.
    bool toFirstScreen = false;
    std::vector<Run> runs;
};

// Once at its first screen, the start counts as settled when the process has used no processor time
// for this long (the clock ticks of /proc are 10 ms).
constexpr long long settledNanoseconds = 400LL * 1000 * 1000;

// The session bus the children reach; empty: none.
std::string sessionBus;

// The environment of every child: this one's, offscreen, without a host, in the throw-away profile.
std::vector<std::string> childEnvironment(const QString &profile, const QString &record,
                                          const QString &screenRecord)
{
    static const char *const dropped[] = {"VELMORA_HOST",
                                          "VELMORA_PORT",
                                          "VELMORA_CA_FILE",
                                          "VELMORA_FIRST_FRAME_RECORD",
                                          "VELMORA_FIRST_SCREEN_RECORD",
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
    // By default no keyring: the secure store turns memory-only, as in the tests.
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=" +
                          (sessionBus.empty() ? "unix:path=" + root + "/no-session-bus" : sessionBus));
    environment.push_back("VELMORA_FIRST_FRAME_RECORD=" + record.toStdString());
    environment.push_back("VELMORA_FIRST_SCREEN_RECORD=" + screenRecord.toStdString());
    return environment;
}

// The monotonic time a program wrote to the file; nullopt while it has written none.
std::optional<long long> recordedTime(const QString &path)
{
    QFile recorded(path);
    bool ok = false;
    const long long time =
        recorded.open(QIODevice::ReadOnly) ? recorded.readAll().trimmed().toLongLong(&ok) : 0;
    return ok ? std::optional<long long>(time) : std::nullopt;
}

// The processor time the process has used so far, in clock ticks; -1 when it cannot be read.
long long processorTicks(pid_t process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which is in parentheses and may hold spaces: the state is
    // the first of them, utime and stime the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

std::optional<Run> runOnce(const Program &program, const QString &profile, const QString &picture)
{
    const QString record = profile + QStringLiteral("/first-frame");
    const QString screenRecord = profile + QStringLiteral("/first-screen");
    QFile::remove(record);
    QFile::remove(screenRecord);
    QFile::remove(picture);
    std::vector<std::string> environment = childEnvironment(profile, record, screenRecord);
    std::vector<char *> envp;
    for (std::string &line : environment)
        envp.push_back(line.data());
    envp.push_back(nullptr);
    std::vector<std::string> arguments = program.arguments;
    if (!program.toFirstScreen)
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
    // For a run to its first screen: the processor time last seen, since when, and when it settled.
    long long ticks = -1;
    long long ticksSince = 0;
    long long settled = 0;
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child)
            break;
        if (done < 0 && errno != EINTR) {
            std::fprintf(stderr, "%s: wait failed: %s\n", program.name, std::strerror(errno));
            return std::nullopt;
        }
        const long long now = monotonicNanoseconds();
        if (now - started > runTimeoutNanoseconds) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            std::fprintf(stderr, "%s: %s within %lld s\n", program.name,
                         program.toFirstScreen ? "did not settle at its first screen" : "no exit",
                         runTimeoutNanoseconds / 1000000000);
            return std::nullopt;
        }
        if (program.toFirstScreen && !settled && recordedTime(screenRecord)) {
            const long long used = processorTicks(child);
            if (used != ticks) {
                ticks = used;
                ticksSince = now;
            } else if (now - ticksSince >= settledNanoseconds) {
                settled = ticksSince;
                kill(child, SIGTERM);
            }
        }
        const timespec pause{0, 200 * 1000};
        nanosleep(&pause, nullptr);
    }
    const long long ended = program.toFirstScreen ? settled : monotonicNanoseconds();
    const bool endedAsMeant =
        program.toFirstScreen ? settled != 0 : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!endedAsMeant) {
        QFile said(log);
        std::fprintf(stderr, "%s: failed (status %d)\n%s", program.name, status,
                     said.open(QIODevice::ReadOnly) ? said.readAll().constData() : "");
        return std::nullopt;
    }
    const std::optional<long long> firstFrame = recordedTime(program.toFirstScreen ? screenRecord : record);
    if (!firstFrame) {
        std::fprintf(stderr, "%s: recorded no %s\n", program.name,
                     program.toFirstScreen ? "first screen" : "first frame");
        return std::nullopt;
    }
    if (!program.toFirstScreen && QImage(picture).isNull()) {
        std::fprintf(stderr, "%s: saved no picture\n", program.name);
        return std::nullopt;
    }
    return Run{(*firstFrame - started) / 1e6, (ended - started) / 1e6, usage.ru_maxrss};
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
    const char *beside = nullptr;
    bool withSignIn = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--session-bus") == 0 && i + 1 < argc) {
            sessionBus = argv[++i];
        } else if (std::strcmp(argv[i], "--beside") == 0 && i + 1 < argc) {
            beside = argv[++i];
        } else if (std::strcmp(argv[i], "--no-sign-in") == 0) {
            withSignIn = false;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--rounds N] [--session-bus ADDRESS] [--beside PROGRAM] [--no-sign-in]\n",
                         argv[0]);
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

    Program floor{"empty window", {FIRST_FRAME_FLOOR_BINARY}, false, {}};
    Program screenshot{"velmora --screenshot", {VELMORA_APP_BINARY, "--screenshot"}, false, {}};
    Program signIn{"velmora to sign-in", {VELMORA_APP_BINARY}, true, {}};
    Program besideScreenshot{"beside --screenshot", {beside ? beside : "", "--screenshot"}, false, {}};
    std::vector<Program *> programs{&floor, &screenshot};
    std::vector<const Program *> apps{&screenshot};
    if (withSignIn) {
        programs.push_back(&signIn);
        apps.push_back(&signIn);
    }
    if (beside) {
        programs.push_back(&besideScreenshot);
        apps.push_back(&besideScreenshot);
    }
    // One warm-up round (file caches, font caches), then the rounds, each starting with the next program.
    for (int round = -1; round < rounds; ++round) {
        const size_t first = size_t(round + 1) % programs.size();
        for (size_t i = 0; i < programs.size(); ++i) {
            Program &program = *programs[(first + i) % programs.size()];
            const std::optional<Run> run = runOnce(program, profile.path(), picture);
            if (!run)
                return 1;
            if (round >= 0)
                program.runs.push_back(*run);
        }
    }

    const auto firstFrame = [](const Run &run) { return run.firstFrameMs; };
    const auto whole = [](const Run &run) { return run.wholeMs; };
    const auto memory = [](const Run &run) { return double(run.maxRssKb); };
    std::printf("%d rounds, medians (the sign-in row: its first screen, and until it settled there)\n",
                rounds);
    std::printf("%-22s %14s %14s %14s %10s\n", "", "first frame ms", "whole run ms", "peak RSS KiB",
                "peak MiB");
    for (const Program *program : programs)
        std::printf("%-22s %14.1f %14.1f %14.0f %10.1f\n", program->name,
                    bench::median(column(program->runs, firstFrame)),
                    bench::median(column(program->runs, whole)), bench::median(column(program->runs, memory)),
                    bench::median(column(program->runs, memory)) / 1024);
    // Round by round against the empty window of the same round: minimum / median / maximum.
    const auto spread = [&](const Program &program, auto pick) {
        std::vector<double> ratios;
        for (size_t i = 0; i < program.runs.size(); ++i)
            ratios.push_back(pick(program.runs[i]) / pick(floor.runs[i]));
        char text[64];
        std::snprintf(text, sizeof text, "%.2f/%.2f/%.2f", *std::min_element(ratios.begin(), ratios.end()),
                      bench::median(ratios), *std::max_element(ratios.begin(), ratios.end()));
        return std::string(text);
    };
    std::printf("\nratio to the empty window, round by round, min/median/max\n");
    std::printf("%-22s %16s %16s %16s\n", "", "first frame", "whole run", "peak RSS");
    for (const Program *program : apps)
        std::printf("%-22s %16s %16s %16s\n", program->name, spread(*program, firstFrame).c_str(),
                    spread(*program, whole).c_str(), spread(*program, memory).c_str());
    std::printf("\nratio of the medians\n");
    for (const Program *program : apps)
        std::printf("%-22s %16.2f %16.2f %16.2f\n", program->name,
                    bench::median(column(program->runs, firstFrame)) /
                        bench::median(column(floor.runs, firstFrame)),
                    bench::median(column(program->runs, whole)) / bench::median(column(floor.runs, whole)),
                    bench::median(column(program->runs, memory)) / bench::median(column(floor.runs, memory)));
    // The bounded row: the app's first frame over the empty window's, the median of the rounds' own
    // ratios.
    std::vector<double> firstFrames;
    for (size_t i = 0; i < screenshot.runs.size(); ++i)
        firstFrames.push_back(screenshot.runs[i].firstFrameMs / floor.runs[i].firstFrameMs);
    std::printf("\n");
    const bool within =
        bench::verdict("velmora --screenshot, first frame over the empty window's (median of the rounds)",
                       bench::median(firstFrames), 1.1);
    return within ? 0 : 1;
}
