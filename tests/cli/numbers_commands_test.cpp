/*
 * Runs the command-line program named by QUANTARA_CLI through the shell for each row of a table of
 * argument strings, and compares the captured standard output and exit status with the row. The
 * test fixture skips the test when the variable is unset. Cli returns -1 as the status when the
 * variable is unset, popen fails or the process does not exit normally. The rows expect status 0
 * for results, 1 for refused input with its message on standard output, and 2 with empty output
 * for misused options or arguments.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

struct CliRun {
    std::string out;
    int status;
};

// Runs quantara-cli with arguments already quoted for the shell; stderr is dropped.
CliRun Cli(const std::string& arguments) {
    const char* cli = std::getenv("QUANTARA_CLI");
    if (!cli) return {"", -1};
    // The program path is wrapped in single quotes so a path with spaces still runs, but arguments
    // go to the shell unchanged, so each row quotes its own shell-special text such as
    // '1609.344*2^3'.
    const std::string command = std::string("'") + cli + "' " + arguments + " 2>/dev/null";
    CliRun run{"", -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[256];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
    const int status = pclose(pipe);
    // A run ended by a signal reports -1, which no row expects, so such a run fails both checks.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class NumbersCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("QUANTARA_CLI")) GTEST_SKIP() << "QUANTARA_CLI is not set";
    }
};

TEST_F(NumbersCliTest, NumberCommands) {
    const struct {
        const char* arguments;
        const char* out;
        int status;
    } cases[] = {
        {"eval '1609.344*2^3'", "12874.752\n", 0},
        {"eval -5+2", "-3\n", 0},
        {"eval -- '-(1/3)'", "-0.3333333333\n", 0},
        {"eval --decimal-separator , '1,5*2'", "3\n", 0},
        {"eval --decimal-separator , '3/4'", "0.75\n", 0}, // output always with the full stop
        {"eval '1 2'", "invalid or incomplete expression\n", 1},
        {"format 4 2 1609.344", "1,609.34\n", 0},
        {"format --decimal-separator , --thousands-separator . 4 2 -1609.344", "-1.609,34\n", 0},
        {"format 2 0 1609.344", "1.6E+003\n", 0},
        {"format g 0 0.000025", "2.5E-005\n", 0},
        {"fraction --mixed -2.5", "-2+1/2\n", 0},
        {"fraction 4", "4\n", 0},
        {"fraction 3.14159265358979", "decimal too precise\n", 1},
        {"eval", "", 2},
        {"eval 1 2", "", 2},
        {"eval --bogus 1", "", 2},
        {"format --decimal-separator 5 1 0 1", "", 2},
        {"format --decimal-separator , 4 2 1609.344", "1.609,34\n", 0},
        {"format --decimal-separator , --thousands-separator , 1 0 1", "", 2},
        {"format 5 0 1", "", 2},
        {"format 1 10 1", "", 2},
        {"format 1 0 1,5", "", 2},
        {"fraction", "", 2},
    };
    // EXPECT rather than ASSERT lets every row run after a failure, and the streamed arguments
    // name the failing row.
    for (const auto& c : cases) {
        const CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.status, c.status) << c.arguments;
    }
}

} // namespace
