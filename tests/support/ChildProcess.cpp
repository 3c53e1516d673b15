// Starts the second processes that tests need, waits for them with a timeout and says how they ended.
#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace tfx::test {

// Finds an executable, runs it with QProcess and turns the way it ended into a ChildEnd with a
// readable reason. A failed lookup gives a Program with an empty path; start() turns that into
// m_failure, and finish() reports it without touching the process. Output gathers in m_out, where
// readLine() and waitForOutput() search it without removing anything, so finish() can still return
// all of it. The order is start(), then reading or closing the input, then finish().
Program builtProgram(const QString &name)
{
    QStringList folders;
    const QString buildDir = qEnvironmentVariable("TFX_BUILD_DIR");
    if (!buildDir.isEmpty())
        folders << buildDir << buildDir + QStringLiteral("/tests");
    const QString here = QCoreApplication::applicationDirPath();
    folders << here << here + QStringLiteral("/..");
    for (const QString &folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(name));
        if (candidate.isFile() && candidate.isExecutable())
            return {name, QDir::cleanPath(candidate.absoluteFilePath()), {}};
    }
    // Cleaned only for the message: a folder such as /b/tests/.. is reported as /b.
    for (QString &folder : folders)
        folder = QDir::cleanPath(folder);
    return {name, {}, QStringLiteral("not found in ") + folders.join(QStringLiteral(", "))};
}

Program systemTool(const QString &name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        return {name, {}, QStringLiteral("not installed (not found on PATH)")};
    return {name, path, {}};
}

Program thisTestExecutable()
{
    return {QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
        QCoreApplication::applicationFilePath(), {}};
}

std::string ChildEnd::describe() const
{
    QString text = command + QStringLiteral(": ")
        + (failure.isEmpty() ? QStringLiteral("exited with code 0") : failure);
    if (!err.isEmpty())
        text += QStringLiteral("; its error output: ") + QString::fromLocal8Bit(err).trimmed();
    return text.toStdString();
}

ChildProcess::ChildProcess(Program program, QStringList arguments, const ChildEnvironment &environment)
    : m_program(std::move(program))
    , m_arguments(std::move(arguments))
{
    if (!environment.empty()) {
        // setProcessEnvironment() replaces the whole environment, so the additions go on top of a
        // copy of the test's own. Otherwise the child would lose PATH and the rest.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] : environment)
            env.insert(name, value);
        m_process.setProcessEnvironment(env);
    }
}

ChildProcess::~ChildProcess()
{
    if (running()) {
        m_process.kill();
        m_process.waitForFinished(kChildTimeoutMs);
    }
}

QString ChildProcess::command() const
{
    // Joined without quoting, which is enough for messages; the process itself gets the arguments
    // as a list.
    return (QStringList {m_program.path.isEmpty() ? m_program.name : m_program.path} + m_arguments)
        .join(QLatin1Char(' '));
}

bool ChildProcess::start(int timeoutMs)
{
    if (m_program.path.isEmpty()) {
        m_failure = m_program.name + QStringLiteral(" was ") + m_program.notFound;
        return false;
    }
    m_process.start(m_program.path, m_arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        m_failure = command() + QStringLiteral(" did not start: ") + m_process.errorString();
        return false;
    }
    return true;
}

bool ChildProcess::waitUntilOutput(const std::function<bool()> &found, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Reading comes before the checks, so output that arrived earlier counts. When the child
        // ends during the wait, the loop comes round once more and its last output is still
        // searched.
        m_out += m_process.readAllStandardOutput();
        if (found())
            return true;
        if (!running() || deadline.hasExpired())
            return false;
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    }
}

bool ChildProcess::waitForOutput(const QByteArray &text, int timeoutMs)
{
    return waitUntilOutput([&] { return m_out.contains(text); }, timeoutMs);
}

QByteArray ChildProcess::readLine(int timeoutMs)
{
    qsizetype end = -1;
    // The search also sets `end`. With "ab\ncd" in m_out the first call returns "ab" and moves
    // m_lineStart to 3; "cd" is not returned until its line end arrives.
    if (!waitUntilOutput([&] { return (end = m_out.indexOf('\n', m_lineStart)) >= 0; }, timeoutMs))
        return {};
    QByteArray line(m_out.constData() + m_lineStart, end - m_lineStart);
    m_lineStart = end + 1;
    return line;
}

void ChildProcess::closeInput()
{
    m_process.closeWriteChannel();
}

void ChildProcess::kill()
{
    // A child that has already ended is not marked as killed, so finish() reports how it really
    // ended.
    if (!running())
        return;
    m_killed = true;
    m_process.kill();
}

ChildEnd ChildProcess::finish(int timeoutMs)
{
    ChildEnd end;
    end.command = command();
    if (!m_failure.isEmpty()) {
        end.failure = m_failure; // it never started
        return end;
    }
    bool timedOut = false;
    // waitForFinished() also returns false for a process that has already ended, so running() is
    // asked first to avoid reporting a false timeout.
    if (running() && !m_process.waitForFinished(timeoutMs)) {
        timedOut = true;
        m_process.kill();
        m_process.waitForFinished(kChildTimeoutMs);
    }
    m_out += m_process.readAllStandardOutput();
    end.out = m_out;
    end.err = m_process.readAllStandardError();
    // Timeout and kill are tested before the crash, because a killed process counts as CrashExit
    // too and would be reported as crashed.
    if (timedOut)
        end.failure = QStringLiteral("did not end within %1 ms and was killed").arg(timeoutMs);
    else if (m_killed)
        end.failure = QStringLiteral("was killed by the test");
    else if (m_process.exitStatus() == QProcess::CrashExit)
        end.failure = QStringLiteral("crashed (signal %1)").arg(m_process.exitCode());
    else {
        end.exited = true;
        end.exitCode = m_process.exitCode();
        if (end.exitCode != 0)
            end.failure = QStringLiteral("exited with code %1").arg(end.exitCode);
    }
    return end;
}

ChildEnd runChild(
    const Program &program, const QStringList &arguments, const ChildEnvironment &environment, int timeoutMs)
{
    ChildProcess child(program, arguments, environment);
    // Closing the input lets a child that reads to its end stop. When the start fails, finish()
    // still runs and returns the reason.
    if (child.start(timeoutMs))
        child.closeInput();
    return child.finish(timeoutMs);
}

} // namespace tfx::test
