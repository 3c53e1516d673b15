// Starts the second processes that tests need, waits for them with a timeout and says how they ended.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tfx::test {

// What a test waits for a child by default: long enough for a loaded machine or a sanitizer build.
inline constexpr int kChildTimeoutMs = 30000;

// An executable to start: its path, or why none was found.
struct Program
{
    QString name;
    QString path; // empty when it was not found
    QString notFound; // where it was looked for, when it was not found
};

// A program this build made (tfx-export, tfx_save_loop): looked for in TFX_BUILD_DIR (CTest sets it) and
// its tests/ folder, then beside this test executable and one folder up.
Program builtProgram(const QString &name);
// A tool of the system (pdftotext, mount, lpadmin), found on PATH.
Program systemTool(const QString &name);
// This test executable, started again to stand in for another copy of the program.
Program thisTestExecutable();

// Variables set for the child on top of the test's own environment.
using ChildEnvironment = std::vector<std::pair<QString, QString>>;

// How a child ended and what it printed.
struct ChildEnd
{
    QString command; // the program and its arguments, for messages
    bool exited = false; // it ended by itself: not killed, not crashed, not left running
    int exitCode = -1; // its exit code when it exited
    QByteArray out;
    QByteArray err;
    QString failure; // empty when it exited with code 0; else how it ended, in words

    bool succeeded() const { return exited && exitCode == 0; }
    // The command, how it ended and its error output: a message for an assertion.
    std::string describe() const;
};

// One child process: started with start(), read while it runs, ended with finish() or kill().
class ChildProcess
{
public:
    explicit ChildProcess(
        Program program, QStringList arguments = {}, const ChildEnvironment &environment = {});
    // A child still running is killed and waited for.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // False when the program was not found or did not start; failure() says which.
    bool start(int timeoutMs = kChildTimeoutMs);
    // Waits until the child's standard output holds `text`; false when it ends or the time runs out first.
    bool waitForOutput(const QByteArray &text, int timeoutMs = kChildTimeoutMs);
    // The next line of standard output without its line end; a null array when none comes in time.
    QByteArray readLine(int timeoutMs = kChildTimeoutMs);
    // Ends the child's standard input (children that run until it ends stop then).
    void closeInput();
    // Sends SIGKILL now; finish() then collects it.
    void kill();
    // Waits up to `timeoutMs` for the child to end, kills it when it has not, and says how it ended with
    // everything it printed (also what readLine() and waitForOutput() saw).
    ChildEnd finish(int timeoutMs = kChildTimeoutMs);

    bool running() const { return m_process.state() != QProcess::NotRunning; }
    const QString &failure() const { return m_failure; }

private:
    QString command() const;
    // Reads the child's output until `found` says it holds what is waited for, or until it ends or the time
    // runs out.
    bool waitUntilOutput(const std::function<bool()> &found, int timeoutMs);

    Program m_program;
    QStringList m_arguments;
    QProcess m_process;
    QByteArray m_out; // standard output read so far
    qsizetype m_lineStart = 0; // where the next line for readLine() begins in m_out
    QString m_failure;
    bool m_killed = false;
};

// Starts `program`, closes its input, waits up to `timeoutMs` for it to end and says how it ended.
ChildEnd runChild(const Program &program, const QStringList &arguments = {},
    const ChildEnvironment &environment = {}, int timeoutMs = kChildTimeoutMs);

} // namespace tfx::test
