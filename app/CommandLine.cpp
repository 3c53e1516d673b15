// The command line split between Qt and the program, and a document name taken as the kernel takes it.
#include "app/CommandLine.h"

#include "platform/BudgetFolder.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace tfx {

namespace {

bool isOption(const char *argument)
{
    return argument[0] == '-' && argument[1] != '\0';
}

// `bytes` as text, or nothing when they are not UTF-8 (a QString cannot name such a file).
bool decodeUtf8(const QByteArray &bytes, QString &text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8(bytes);
    return !utf8.hasError() && !bytes.contains('\0');
}

NamedDocument refused(const QString &why)
{
    return {QString(), why};
}

} // namespace

CommandLine::CommandLine(int argc, char **argv)
{
    int i = 0;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        m_qtArgv.push_back(argv[i]);
    m_qtArgc = int(m_qtArgv.size());
    m_qtArgv.push_back(nullptr);
    for (++i; i < argc; ++i)
        m_afterDashes.push_back(argv[i]);
}

QStringList CommandLine::arguments() const
{
    QStringList arguments;
    for (int i = 0; i < m_qtArgc; ++i)
        arguments << QString::fromLocal8Bit(m_qtArgv[std::size_t(i)]);
    if (!m_afterDashes.empty()) {
        arguments << QStringLiteral("--");
        for (const char *argument : m_afterDashes)
            arguments << QString::fromLocal8Bit(argument);
    }
    return arguments;
}

QList<QByteArray> CommandLine::names() const
{
    QList<QByteArray> names;
    for (int i = 1; i < m_qtArgc; ++i) {
        if (!isOption(m_qtArgv[std::size_t(i)]))
            names << QByteArray(m_qtArgv[std::size_t(i)]);
    }
    for (const char *argument : m_afterDashes)
        names << QByteArray(argument);
    return names;
}

NamedDocument namedDocument(const QByteArray &name)
{
    QString text;
    if (!decodeUtf8(name, text)) {
        return refused(QCoreApplication::translate("tfx::CommandLine",
            "The name %1 is not UTF-8 text, and Tallyfox keeps the names of its documents as text.  Rename "
            "the file, then open it again.")
                           .arg(text));
    }
    if (text.endsWith(QLatin1Char(' '))) {
        return refused(QCoreApplication::translate("tfx::CommandLine",
            "The name \"%1\" ends in a blank, which Tallyfox cannot keep in its settings.  Rename the file, "
            "then open it again.")
                           .arg(text));
    }
    // The folders are the kernel's to resolve; the last part stays as written, a link included.
    const qsizetype slash = name.lastIndexOf('/');
    QByteArray folder = slash < 0 ? QByteArray(".") : name.left(slash);
    QByteArray last = name.mid(slash + 1);
    if (slash == 0)
        folder = "/";
    if (last.isEmpty() || last == "." || last == "..") {
        folder = name; // a folder: resolved whole, it is then told to be no file
        last.clear();
    }
    const std::unique_ptr<char, decltype(&std::free)> real(
        ::realpath(folder.constData(), nullptr), &std::free);
    if (!real) // a folder that is not there: the name is told to be no file
        return {absoluteDocumentPath(text), QString()};
    QString realFolder;
    if (!decodeUtf8(QByteArray(real.get()), realFolder)) {
        return refused(QCoreApplication::translate("tfx::CommandLine",
            "The folder %1 has a name that is not UTF-8 text, and Tallyfox keeps the names of its documents "
            "as "
            "text.  Move the document to another folder, then open it again.")
                           .arg(realFolder));
    }
    if (last.isEmpty())
        return {realFolder, QString()};
    const QString lastText = QString::fromUtf8(last);
    return {
        realFolder == QLatin1String("/") ? realFolder + lastText : realFolder + QLatin1Char('/') + lastText,
        QString()};
}

} // namespace tfx
