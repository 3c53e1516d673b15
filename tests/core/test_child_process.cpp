// Tests of the helper that starts second processes: how a child ended, what it printed, and the failure text.
#include "support/ChildProcess.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

using namespace tfx;

namespace {

// The test executable started again with TFX_CHILD_MODE set plays the child; this runs before main().
int runChildMode(const std::string &mode)
{
    // The output holds a value from the environment, so the test can tell that the variables given
    // to the child arrive. A status that is unset or not a number reads as 0.
    if (mode == "print") {
        std::printf("out line, value=%s\n", std::getenv("TFX_CHILD_VALUE"));
        std::fprintf(stderr, "err line\n");
        return qEnvironmentVariableIntValue("TFX_CHILD_EXIT");
    }
    if (mode == "hang") {
        // Prints nothing and never returns, so only a signal from outside ends this child.
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (mode == "signal") {
        // A signal's default action ends the process without flushing stdio, so stdout is flushed
        // first. raise() comes back with 0 only where SIGTERM is handled or ignored, and the child
        // would then exit with 0.
        if (std::fflush(stdout) != 0 || std::raise(SIGTERM) != 0)
            return 1;
        return 0;
    }
    if (mode == "input") {
        // One line, then nothing until the input ends.
        std::printf("first\n");
        // Stdout to a pipe is fully buffered: without this flush "first" would stay in the child
        // until its end, and the parent's first readLine() would not get it.
        if (std::fflush(stdout) != 0)
            return 1;
        while (std::getchar() != EOF) { }
        std::printf("after input\n");
        return 0;
    }
    // A mode with no branch above ends with its own code, so a misspelt mode shows up as a failed
    // child.
    return 99;
}

// The initializer of this constant is what runs the child before main(). Without TFX_CHILD_MODE it
// yields 0 and the tests run as usual.
const int kChildModeChecked = [] {
    if (const char *mode = std::getenv("TFX_CHILD_MODE")) {
        const int rc = runChildMode(mode);
        // _Exit() skips static destructors and exit handlers, and is not required to flush stdio,
        // so stdout is flushed by hand. A failed flush turns the code into 1 so that lost output
        // is not reported as success.
        std::_Exit(std::fflush(stdout) == 0 ? rc : 1);
    }
    return 0;
}();

test::ChildEnvironment childMode(const char *mode, const char *exitCode = "0")
{
    return {{QStringLiteral("TFX_CHILD_MODE"), QString::fromLatin1(mode)},
        {QStringLiteral("TFX_CHILD_VALUE"), QStringLiteral("given")},
        {QStringLiteral("TFX_CHILD_EXIT"), QString::fromLatin1(exitCode)}};
}

TEST(ChildProcess, SaysHowTheChildEndedAndWhatItPrinted)
{
    struct Case
    {
        const char *mode;
        const char *exitCode;
        // The children that end by themselves get 30 s, so a slow machine does not fail them. Only
        // the hanging one gets 300 ms, which it must use up.
        int timeoutMs;
        bool exited;
        int expectedCode;
        const char *failure; // empty: none
        const char *out;
        const char *err;
    };
    // A child that did not exit by itself has code -1, whether it was killed for time or ended by
    // a signal. The 15 is SIGTERM, raised by the child.
    const Case cases[] = {
        {"print", "0", 30000, true, 0, "", "out line, value=given\n", "err line\n"},
        {"print", "3", 30000, true, 3, "exited with code 3", "out line, value=given\n", "err line\n"},
        {"hang", "0", 300, false, -1, "did not end within 300 ms and was killed", "", ""},
        {"signal", "0", 30000, false, -1, "crashed (signal 15)", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.exitCode);
        const test::ChildEnd end
            = test::runChild(test::thisTestExecutable(), {}, childMode(c.mode, c.exitCode), c.timeoutMs);
        EXPECT_EQ(end.exited, c.exited) << end.describe();
        EXPECT_EQ(end.exitCode, c.expectedCode);
        EXPECT_EQ(end.failure, QString::fromLatin1(c.failure));
        // Success needs both parts: the row with code 3 exited but did not succeed.
        EXPECT_EQ(end.succeeded(), c.exited && c.expectedCode == 0);
        EXPECT_EQ(end.out, QByteArray(c.out));
        EXPECT_EQ(end.err, QByteArray(c.err));
        // The message names the program and how it ended.
        const std::string message = end.describe();
        EXPECT_NE(message.find(test::thisTestExecutable().path.toStdString()), std::string::npos) << message;
        // An empty failure text starts with the terminating null, so for the row with code 0 the
        // message must hold "exited with code 0" instead.
        EXPECT_NE(message.find(*c.failure ? c.failure : "exited with code 0"), std::string::npos) << message;
        // The part about error output must be there exactly when the child wrote some: in the two
        // "print" rows, not for "hang" or "signal".
        EXPECT_EQ(message.find("its error output: err line") != std::string::npos, *c.err != '\0') << message;
    }
}

TEST(ChildProcess, ReadsLinesWhileTheChildRunsAndEndsItsInput)
{
    test::ChildProcess child(test::thisTestExecutable(), {}, childMode("input"));
    ASSERT_TRUE(child.start()) << child.failure().toStdString();
    EXPECT_EQ(child.readLine(), QByteArray("first"));
    // The child waits for its input to end: no second line yet.
    EXPECT_TRUE(child.readLine(300).isNull());
    EXPECT_TRUE(child.running());
    // End of input ends the child's getchar() loop, and only then does it print its second line.
    child.closeInput();
    EXPECT_TRUE(child.waitForOutput("after input\n"));
    const test::ChildEnd end = child.finish();
    EXPECT_TRUE(end.succeeded()) << end.describe();
    EXPECT_EQ(end.out, QByteArray("first\nafter input\n")) << "finish() gives all that was printed";
}

TEST(ChildProcess, AChildKilledByTheTestIsNotTakenForOneThatExited)
{
    test::ChildProcess child(test::thisTestExecutable(), {}, childMode("hang"));
    ASSERT_TRUE(child.start()) << child.failure().toStdString();
    EXPECT_FALSE(child.waitForOutput("never printed", 200));
    child.kill();
    const test::ChildEnd end = child.finish();
    EXPECT_FALSE(end.exited);
    EXPECT_FALSE(end.succeeded());
    // The text differs from that of a timeout, so a kill asked for by the test can be told from
    // one made by runChild().
    EXPECT_EQ(end.failure, QStringLiteral("was killed by the test"));
    EXPECT_FALSE(child.running());
}

TEST(ChildProcess, AProgramThatIsNotThereIsNamedWithWhereItWasLookedFor)
{
    struct Case
    {
        test::Program program;
        const char *failure;
    };
    const Case cases[] = {
        {test::builtProgram(QStringLiteral("tfx-no-such-program")), "tfx-no-such-program was not found in "},
        {test::systemTool(QStringLiteral("tfx-no-such-tool")),
            "tfx-no-such-tool was not installed (not found on PATH)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failure);
        EXPECT_TRUE(c.program.path.isEmpty());
        test::ChildProcess child(c.program);
        EXPECT_FALSE(child.start());
        // Only the start is compared, since the folders that follow for a built program depend on
        // the machine.
        EXPECT_TRUE(child.failure().startsWith(QString::fromLatin1(c.failure)))
            << child.failure().toStdString();
        const test::ChildEnd end = test::runChild(c.program);
        EXPECT_FALSE(end.exited);
        EXPECT_FALSE(end.succeeded());
        EXPECT_EQ(end.failure, child.failure());
    }
    // Where a built program was looked for: this test's own folder among them.
    const test::Program missing = test::builtProgram(QStringLiteral("tfx-no-such-program"));
    EXPECT_TRUE(missing.notFound.contains(QFileInfo(test::thisTestExecutable().path).absolutePath()))
        << missing.notFound.toStdString();
}

TEST(ChildProcess, FindsTheProgramsOfThisBuildAndOfTheSystem)
{
    const test::Program self = test::builtProgram(test::thisTestExecutable().name);
    // Canonical paths are compared because a symbolic link can give one file two names.
    EXPECT_EQ(QFileInfo(self.path).canonicalFilePath(),
        QFileInfo(test::thisTestExecutable().path).canonicalFilePath())
        << self.notFound.toStdString();
    const test::Program sh = test::systemTool(QStringLiteral("sh"));
    ASSERT_FALSE(sh.path.isEmpty()) << sh.notFound.toStdString();
    // The shell itself expands the variable, so the printed text proves that the value reached the
    // child's environment.
    const test::ChildEnd end
        = test::runChild(sh, {QStringLiteral("-c"), QStringLiteral("echo \"$TFX_CHILD_VALUE\"")},
            {{QStringLiteral("TFX_CHILD_VALUE"), QStringLiteral("set for the child")}});
    EXPECT_TRUE(end.succeeded()) << end.describe();
    EXPECT_EQ(end.out, QByteArray("set for the child\n"));
}

} // namespace
