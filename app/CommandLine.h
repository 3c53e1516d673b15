// The program's command line as the kernel gave it: Qt's options kept apart, document names as bytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace tfx {

// The arguments split at the first "--": Qt is given only what stands before it, so that a name after
// it that looks like one of Qt's options ("-reverse") stays a name.
class CommandLine
{
public:
    CommandLine(int argc, char **argv);

    // What Qt's application object takes, and edits in place as it removes its own options.
    int &qtArgc() { return m_qtArgc; }
    char **qtArgv() { return m_qtArgv.data(); }

    // Once Qt has taken its options: what is left, then "--" and what follows it, decoded for the
    // option parser's help and error messages.
    QStringList arguments() const;
    // The names among them as bytes, in order: what Qt left that is not an option, and everything
    // after "--".
    QList<QByteArray> names() const;

private:
    int m_qtArgc = 0;
    std::vector<char *> m_qtArgv; // ends with a null pointer, as argv does
    std::vector<char *> m_afterDashes;
};

// A document named on the command line.
struct NamedDocument
{
    QString path; // absolute; empty when the name is refused
    QString refusal; // why the name is refused, as sentences; empty when it is taken
};

// Takes `name` as the kernel takes it: its folders are resolved as the kernel resolves them (a link
// followed before a ".." after it, nothing cleaned as text), a relative name against the current
// directory, and its last part is kept as written. A name that is not UTF-8, or that ends in a blank,
// is refused: names are kept as text, and the settings file drops trailing blanks, so either would
// end up naming another file than the one named.
NamedDocument namedDocument(const QByteArray &name);

} // namespace tfx
