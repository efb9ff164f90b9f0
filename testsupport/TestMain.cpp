#include "TestMain.h"

#include <QLoggingCategory>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct RegisteredTest {
    std::string name;   // "tst_Name"
    std::string folder; // the folder of tests/ it lives in
    TestMain::Run run;
};

std::vector<RegisteredTest> &registeredTests()
{
    static std::vector<RegisteredTest> tests;
    return tests;
}

std::string baseName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool TestMain::add(const char *sourceFile, Run run)
{
    const std::string path(sourceFile);
    std::string name = baseName(path);
    name = name.substr(0, name.find_last_of('.'));
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : baseName(path.substr(0, slash));
    registeredTests().push_back({name, folder, run});
    return true;
}

int main(int argc, char **argv)
{
    const char *wanted = argc > 1 ? argv[1] : "";
    for (const RegisteredTest &test : registeredTests()) {
        if (test.name != wanted)
            continue;
        // The app's trace lines are off in a normal run; tests read them (through Console's sink), so
        // every area is on here. QT_LOGGING_RULES still has the last word.
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=true"));
        // The test sees the arguments after its name, under the name its own program had.
        std::string programName = test.folder + "_" + test.name;
        std::vector<char *> arguments{programName.data()};
        arguments.insert(arguments.end(), argv + 2, argv + argc);
        const int count = static_cast<int>(arguments.size());
        arguments.push_back(nullptr);
        return test.run(count, arguments.data());
    }
    std::fprintf(stderr, "Usage: %s <test> [QtTest options]\nTests of this program:\n", argv[0]);
    for (const RegisteredTest &test : registeredTests())
        std::fprintf(stderr, "  %s\n", test.name.c_str());
    return 2;
}
