// The command line: Qt sees nothing after "--", and a document name is taken as the kernel takes it.
#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/ReadOnlyDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

using namespace tfx;

namespace {

std::vector<char *> argvOf(std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

// What Qt's application object does with the options it knows: it takes them out of argv in place.
void takeAsQtDoes(CommandLine &line, int count)
{
    char **argv = line.qtArgv();
    int &argc = line.qtArgc();
    for (int i = 1; i + count <= argc; ++i)
        argv[i] = argv[i + count];
    argc -= count;
}

} // namespace

TEST(CommandLine, QtSeesOnlyWhatStandsBeforeTheDoubleDash)
{
    const struct
    {
        const char *what;
        std::vector<std::string> arguments;
        std::vector<std::string> seenByQt;
        int takenByQt; // Qt's own options, at the start of what it sees
        QList<QByteArray> names;
        QStringList forTheParser;
    } cases[] = {
        {"nothing", {"tallyfox"}, {"tallyfox"}, 0, {}, {"tallyfox"}},
        {"a name", {"tallyfox", "tb.tfx"}, {"tallyfox", "tb.tfx"}, 0, {"tb.tfx"}, {"tallyfox", "tb.tfx"}},
        {"a Qt option before the name", {"tallyfox", "-reverse", "tb.tfx"},
            {"tallyfox", "-reverse", "tb.tfx"}, 1, {"tb.tfx"}, {"tallyfox", "tb.tfx"}},
        {"a name that looks like a Qt option", {"tallyfox", "--", "-reverse"}, {"tallyfox"}, 0, {"-reverse"},
            {"tallyfox", "--", "-reverse"}},
        {"a Qt option, then names after the dashes",
            {"tallyfox", "-platform", "offscreen", "--", "--help", "--"},
            {"tallyfox", "-platform", "offscreen"}, 2, {"--help", "--"}, {"tallyfox", "--", "--help", "--"}},
        {"our own option", {"tallyfox", "--help"}, {"tallyfox", "--help"}, 0, {}, {"tallyfox", "--help"}},
        {"a name that is not UTF-8", {"tallyfox", "\xff.tfx"}, {"tallyfox", "\xff.tfx"}, 0, {"\xff.tfx"},
            {"tallyfox", QString::fromLocal8Bit("\xff.tfx")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments = c.arguments;
        std::vector<char *> argv = argvOf(arguments);
        CommandLine line(int(arguments.size()), argv.data());
        std::vector<std::string> seen;
        for (int i = 0; i < line.qtArgc(); ++i)
            seen.emplace_back(line.qtArgv()[i]);
        EXPECT_EQ(seen, c.seenByQt);
        EXPECT_EQ(line.qtArgv()[line.qtArgc()], nullptr);
        takeAsQtDoes(line, c.takenByQt);
        EXPECT_EQ(line.names(), c.names);
        EXPECT_EQ(line.arguments(), c.forTheParser);
    }
}

// The file taken is the one the kernel opens for the name: folders resolved as the kernel resolves
// them, the name's own bytes and blanks kept or the name refused, never a sibling that looks alike.
TEST(CommandLine, ANamedDocumentIsTheFileTheKernelOpensForTheName)
{
    QTemporaryDir dir;
    const QString base = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("real/inner")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/real/inner"), base + QStringLiteral("/link")));
    ASSERT_TRUE(QFile::link(QStringLiteral("real/doc.tfx"), base + QStringLiteral("/doclink.tfx")));
    const test::ScopedCurrentDirectory here(base);

    const struct
    {
        const char *name;
        QString path; // empty: refused
        const char *refusal; // part of the reason
    } cases[] = {
        {"doc.tfx", base + QStringLiteral("/doc.tfx"), ""},
        {"./real/../doc.tfx", base + QStringLiteral("/doc.tfx"), ""},
        // "link/.." is the folder above the link's target, not the folder of the link.
        {"link/../doc.tfx", base + QStringLiteral("/real/doc.tfx"), ""},
        {"link/doc.tfx", base + QStringLiteral("/real/inner/doc.tfx"), ""},
        // The last part stays as written: a link named there is the user's name for the document.
        {"doclink.tfx", base + QStringLiteral("/doclink.tfx"), ""},
        {"/", QStringLiteral("/"), ""},
        {"real/", base + QStringLiteral("/real"), ""},
        {"missing/../doc.tfx", base + QStringLiteral("/missing/../doc.tfx"), ""},
        {"Caf\xc3\xa9.tfx", base + QStringLiteral("/Caf\u00e9.tfx"), ""},
        {"\xff.tfx", QString(), "not UTF-8"},
        {"tb.tfx ", QString(), "ends in a blank"},
        {"tb.tfx  ", QString(), "ends in a blank"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NamedDocument named = namedDocument(QByteArray(c.name));
        EXPECT_EQ(named.path, c.path);
        if (c.path.isEmpty()) {
            EXPECT_TRUE(named.refusal.contains(QString::fromLatin1(c.refusal)))
                << named.refusal.toStdString();
            EXPECT_TRUE(named.refusal.contains(QStringLiteral("Rename"))) << named.refusal.toStdString();
        } else {
            EXPECT_EQ(named.refusal, QString());
        }
    }
}
