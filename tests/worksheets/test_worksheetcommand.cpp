// The worksheets from the command line, run as a teacher runs them: the built program with no
// display, listing every entry and writing each as PDF; wrong and ambiguous requests fail with
// their messages and exit code 2 and write nothing; outputs a hostile user names fail with 1
// and leave what was there as it was.
#include "worksheets/curriculum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace abacolo;

namespace {

// `code` stays -1 when the program did not finish normally, so every comparison on the exit code
// then fails. `out` and `err` are decoded as UTF-8.
struct Result
{
    int code = -1;
    QString out;
    QString err;
};

// The program is looked up as "abacolo" in the folder named by ABACOLO_DATA_DIR; initTestCase
// fails when it is not there.
QString program()
{
    return QDir(qEnvironmentVariable("ABACOLO_DATA_DIR")).filePath(u"abacolo"_s);
}

// The program started without any display to talk to.
void startProgram(QProcess &process, const QStringList &arguments)
{
    // The child inherits the test's whole environment except the three variables removed below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    process.setProcessEnvironment(environment);
    process.start(program(), arguments);
}

// How the child runs: its output to a file, its files no larger than a limit, not as root.
struct Child
{
    // An empty `standardOutput` leaves output piped back to the test. RLIM_INFINITY sets no file
    // size limit. `unprivileged` has an effect only when the test runs as root.
    QString standardOutput;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool unprivileged = false;
};

// Waits at most 60 seconds. Output is read only after a normal exit; when stdout went to a file,
// `out` stays empty.
Result finish(QProcess &process)
{
    Result result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.code = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

Result runProgram(const QStringList &arguments)
{
    QProcess process;
    startProgram(process, arguments);
    return finish(process);
}

// The working folder is set per call. hostileOutputs runs the program inside its data folder.
Result runProgram(const QStringList &arguments, const QString &folder, const Child &child)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    if (!child.standardOutput.isEmpty())
        process.setStandardOutputFile(child.standardOutput);
    // The modifier runs in the child between fork and exec and gets its own copy of `child`. The
    // limit is set as both the soft and the hard limit.
    process.setChildProcessModifier([child] {
        const rlimit limit{child.fileSizeLimit, child.fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
        // The group is changed before the user, because a process that is no longer root cannot
        // change its group. If either change fails, the child exits with 99, which can never match
        // an expected code.
        if (child.unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
    });
    startProgram(process, arguments);
    return finish(process);
}

// An absent or unreadable file reads as empty. stateOf tells "absent" apart from an empty file
// with its own lstat.
QByteArray readBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates the file, and is true only when every byte was written.
bool writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The beginning of a table file as the program keeps them.
const QByteArray TableBytes = QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\1');

// What stands at `path`: its kind and bytes, or its link and what that names.
QByteArray stateOf(const QString &path)
{
    // lstat does not follow links, so a link is reported as a link and its target is then
    // described by a recursive call.
    struct stat info{};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "absent";
    if (S_ISLNK(info.st_mode))
        return "link to " + QFile::encodeName(QFile::symLinkTarget(path)) + ": " + stateOf(QFile::symLinkTarget(path));
    // A folder is described by its number of entries, hidden ones included, so a leftover
    // temporary file inside it changes its state.
    if (S_ISDIR(info.st_mode))
        return "folder of " + QByteArray::number(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size());
    // A device is described by its major and minor numbers, so replacing the node with a plain
    // file changes its state.
    if (S_ISCHR(info.st_mode))
        return "device " + QByteArray::number(major(info.st_rdev)) + ':' + QByteArray::number(minor(info.st_rdev));
    // A plain file is described by its full contents, so any change to its bytes shows.
    return "file " + readBytes(path);
}

// Checks only the header and the trailer; trailing whitespace is trimmed before looking for
// "%%EOF".
bool isPdf(const QString &file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = pdf.readAll();
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

// m_dir is shared by the tests that write their PDFs there. Each test uses its own file names.
class WorksheetCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listsEveryEntry();
    void everyListedEntryWritesAPdf();
    void aCaptionNarrowedByTabAndGroup();
    void wrongRequests_data();
    void wrongRequests();
    void aFileThatCannotBeWritten();
    void hostileOutputs_data();
    void hostileOutputs();
    void aReplacedPdfKeepsItsLink();
    void aFullOutputFails_data();
    void aFullOutputFails();
    void qtOptionsNeedNoDisplay();
    void unknownOptionsShowTheHelp_data();
    void unknownOptionsShowTheHelp();

private:
    QTemporaryDir m_dir;
};

void WorksheetCommandTest::initTestCase()
{
    QVERIFY2(QFile::exists(program()), qPrintable(program()));
    QVERIFY(m_dir.isValid());
}

void WorksheetCommandTest::listsEveryEntry()
{
    // Each line must read as the 1-based number, tab, group and caption, in the curriculum's
    // order, with one line per entry. The first line is "1", a tab, then that entry's tab, group
    // and caption.
    const Result result = runProgram({u"--list-worksheets"_s});
    QCOMPARE(result.code, 0);
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    const QList<CurriculumEntry> &entries = curriculum();
    QCOMPARE(lines.size(), entries.size());
    for (int i = 0; i < lines.size(); ++i) {
        const CurriculumEntry &entry = entries.at(i);
        QCOMPARE(lines.at(i).split(u'\t'), (QStringList{QString::number(i + 1), entry.tab, entry.group, entry.caption}));
    }
}

void WorksheetCommandTest::everyListedEntryWritesAPdf()
{
    // Pairs start at 1, 3, 5 and so on. With 5 entries the runs are (1, 2), (3, 4) and then 5
    // alone: both loops stop at `count`, so `b` is neither started nor awaited. Each entry's
    // number serves as its seed too.
    const int count = int(curriculum().size());
    // Two programs at a time.
    for (int first = 1; first <= count; first += 2) {
        QProcess a;
        QProcess b;
        QList<QProcess *> running{&a, &b};
        for (int k = 0; k < 2 && first + k <= count; ++k) {
            const QString number = QString::number(first + k);
            startProgram(*running.at(k), {u"--worksheet"_s, number, u"--seed"_s, number, u"--pdf"_s,
                                          m_dir.filePath(number + u".pdf"_s)});
        }
        for (int k = 0; k < 2 && first + k <= count; ++k) {
            const Result result = finish(*running.at(k));
            // A failure names the entry number and shows the program's stderr.
            QVERIFY2(result.code == 0, qPrintable(QString::number(first + k) + u": "_s + result.err));
            QVERIFY2(isPdf(m_dir.filePath(QString::number(first + k) + u".pdf"_s)), qPrintable(QString::number(first + k)));
        }
    }
}

void WorksheetCommandTest::aCaptionNarrowedByTabAndGroup()
{
    const QString file = m_dir.filePath(u"narrowed.pdf"_s);
    // The caption with only the tab matches three entries (see the "ambiguous" row); adding the
    // group leaves one.
    const Result result = runProgram({u"--worksheet"_s, u"随机加2练习"_s, u"--tab"_s, u"四岁"_s, u"--group"_s,
                                      u"100以内加法练习"_s, u"--seed"_s, u"5"_s, u"--pdf"_s, file});
    QCOMPARE(result.code, 0);
    QVERIFY(isPdf(file));
}

void WorksheetCommandTest::wrongRequests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("messages"); // each must appear in what the program writes to stderr

    QTest::newRow("unknown caption") << QStringList{u"--worksheet"_s, u"随机加99练习"_s}
                                     << QStringList{u"没有这个练习：随机加99练习"_s};
    QTest::newRow("unknown number") << QStringList{u"--worksheet"_s, u"999"_s} << QStringList{u"没有这个练习：999"_s};
    // An ambiguous caption is reported with its count and with one tab-separated line per match:
    // tab, group, caption.
    QTest::newRow("ambiguous") << QStringList{u"--worksheet"_s, u"随机加2练习"_s, u"--tab"_s, u"四岁"_s}
                               << QStringList{u"练习“随机加2练习”有 3 处"_s, u"四岁\t10以内加法练习\t随机加2练习"_s,
                                              u"四岁\t20以内加法练习\t随机加2练习"_s, u"四岁\t100以内加法练习\t随机加2练习"_s};
    // Without --tab the same caption is found in two groups, and both are named.
    QTest::newRow("ambiguous across groups") << QStringList{u"--worksheet"_s, u"10以内组合加法"_s}
                                             << QStringList{u"A类组合加法练习"_s, u"B类组合加法练习"_s};
    QTest::newRow("bad seed") << QStringList{u"--worksheet"_s, u"1"_s, u"--seed"_s, u"abc"_s}
                              << QStringList{u"套号必须是"_s};
    QTest::newRow("unknown option") << QStringList{u"--worksheet"_s, u"1"_s, u"--colour"_s, u"red"_s}
                                    << QStringList{u"不认识的参数：--colour"_s};
    QTest::newRow("option without value") << QStringList{u"--worksheet"_s, u"1"_s, u"--tab"_s}
                                          << QStringList{u"参数 --tab 后面缺少内容"_s};
}

void WorksheetCommandTest::wrongRequests()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, messages);

    // No row may write this file, so the same name serves every row.
    const QString file = m_dir.filePath(u"wrong.pdf"_s);
    // The options stay in order: --pdf goes before a dangling one.
    if (arguments.last() == u"--tab"_s)
        arguments = QStringList{u"--pdf"_s, file} + arguments;
    else
        arguments += {u"--pdf"_s, file};
    const Result result = runProgram(arguments);
    // Every wrong request exits with 2, and every listed message must appear in stderr.
    QCOMPARE(result.code, 2);
    for (const QString &message : messages)
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(!QFile::exists(file));

    // Without --pdf it is wrong too.
    QCOMPARE(runProgram({u"--worksheet"_s, u"1"_s}).code, 2);
}

void WorksheetCommandTest::aFileThatCannotBeWritten()
{
    // The folder never exists. A write failure exits with 1, which sets it apart from a wrong
    // request's 2.
    const QString file = m_dir.filePath(u"missing folder/sheet.pdf"_s);
    const Result result = runProgram({u"--worksheet"_s, u"1"_s, u"--pdf"_s, file});
    QCOMPARE(result.code, 1);
    QVERIFY2(result.err.contains(u"无法写入文件"_s), qPrintable(result.err));
    QVERIFY(!QFile::exists(file));
}

void WorksheetCommandTest::hostileOutputs_data()
{
    // Targets are joined to the fresh folder, but "/dev/full" is absolute and QDir::filePath keeps
    // it as it is.
    QTest::addColumn<QString>("target");   // relative to a fresh folder, which is the data folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("unprivileged");

    QTest::newRow("the full device") << u"/dev/full"_s << 1 << u"设备"_s << false;
    QTest::newRow("a folder") << u"out.pdf"_s << 1 << u"这是一个文件夹"_s << false;
    QTest::newRow("a table of the program") << u"data/sys.db"_s << 1 << u"程序自己的数据文件"_s << false;
    QTest::newRow("a link to a table") << u"table-link.pdf"_s << 1 << u"指向程序数据文件夹的链接"_s << false;
    // copy.db lies outside the data folder, so the link is refused as not being a PDF rather than
    // as the program's data.
    QTest::newRow("a link to a table elsewhere") << u"copy-link.pdf"_s << 1 << u"不是 PDF 文件"_s << false;
    QTest::newRow("a device node") << u"full.pdf"_s << 1 << u"设备"_s << false;
    QTest::newRow("a file that is no PDF") << u"notes.pdf"_s << 1 << u"不是 PDF 文件"_s << false;
    QTest::newRow("a new file in the data folder not named .pdf") << u"data/history.db"_s << 1
                                                                   << u"只能存 .pdf 文件"_s << false;
    // This is the only row run unprivileged. The "locked" folder has no write bit for anyone, and
    // dropping root makes that bind when the test runs as root.
    QTest::newRow("a folder that cannot be written") << u"locked/sheet.pdf"_s << 1 << u"没有写入权限"_s << true;
    QTest::newRow("a dangling link") << u"nowhere.pdf"_s << 1 << u"指向的位置不存在"_s << false;
    // Rows with code 0 must succeed: an existing file that begins as a PDF, an empty file, and a
    // .pdf file in the data folder.
    QTest::newRow("a PDF over a PDF") << u"old.pdf"_s << 0 << QString() << false;
    QTest::newRow("an empty file") << u"empty.pdf"_s << 0 << QString() << false;
    QTest::newRow("a PDF in the data folder") << u"data/sheet.pdf"_s << 0 << QString() << false;
}

void WorksheetCommandTest::hostileOutputs()
{
    QFETCH(QString, target);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(bool, unprivileged);

    // A fresh folder per row keeps the rows from seeing each other's files.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    // Everyone may come in, as the program run as nobody must.
    QVERIFY(QFile::setPermissions(root.path(), QFile::Permissions(0x7755)));
    // "out.pdf" is made as a folder so that a folder with a PDF name can be aimed at.
    QVERIFY(dir.mkdir(u"data"_s) && dir.mkdir(u"out.pdf"_s) && dir.mkdir(u"locked"_s));
    QVERIFY(writeBytes(dir.filePath(u"data/sys.db"_s), TableBytes));
    QVERIFY(writeBytes(dir.filePath(u"copy.db"_s), TableBytes));
    QVERIFY(writeBytes(dir.filePath(u"notes.pdf"_s), "a parent's notes\n"));
    QVERIFY(writeBytes(dir.filePath(u"old.pdf"_s), "%PDF-1.4 an old sheet\n"));
    QVERIFY(writeBytes(dir.filePath(u"empty.pdf"_s), ""));
    // table-link.pdf points into the data folder, copy-link.pdf at a copy outside it, and
    // nowhere.pdf at gone.pdf, which is never created.
    QVERIFY(QFile::link(dir.filePath(u"data/sys.db"_s), dir.filePath(u"table-link.pdf"_s)));
    QVERIFY(QFile::link(dir.filePath(u"copy.db"_s), dir.filePath(u"copy-link.pdf"_s)));
    QVERIFY(QFile::link(dir.filePath(u"gone.pdf"_s), dir.filePath(u"nowhere.pdf"_s)));
    // Read and enter only, for the owner and for others.
    QVERIFY(QFile::setPermissions(dir.filePath(u"locked"_s), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // QSKIP skips only this row when not root; the other rows run.
    if (target == u"full.pdf"_s) {
        if (::geteuid() != 0)
            QSKIP("making a device node needs root");
        QCOMPARE(::mknod(QFile::encodeName(dir.filePath(target)).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
    }

    const QString path = dir.filePath(target);
    // The state before the run lets failing rows prove that nothing changed: not the bytes, not a
    // link's target, not a folder's entries.
    const QByteArray before = stateOf(path);
    Child child;
    child.unprivileged = unprivileged;
    const Result result = runProgram({u"--worksheet"_s, u"1"_s, u"--pdf"_s, path}, dir.filePath(u"data"_s), child);
    QVERIFY2(result.code == code, qPrintable(QString::number(result.code) + u": "_s + result.err));
    // old.pdf held no "%%EOF", so passing isPdf proves it was rewritten.
    if (code == 0) {
        QVERIFY(isPdf(path));
    } else {
        // The message quotes the path as given between “ and ”, then gives the row's reason.
        QVERIFY2(result.err.contains(u"无法写入文件 “"_s + path + u"”："_s) && result.err.contains(message),
                 qPrintable(result.err));
        QCOMPARE(stateOf(path), before);
    }
    // Nothing is left beside the target.
    const QString temporary = u'.' + QFileInfo(path).fileName() + u'.';
    for (const QString &name : QDir(QFileInfo(path).absolutePath()).entryList(QDir::Hidden | QDir::Files | QDir::System))
        QVERIFY2(!name.startsWith(temporary), qPrintable(name));
}

// After a write through the link, the link must still point at the same file, that file must
// become a PDF, and its owner-read, owner-write and group-read permissions must stay. ReadUser and
// WriteUser appear because Qt reports the running user's access, and the running user is the
// owner.
void WorksheetCommandTest::aReplacedPdfKeepsItsLink()
{
    const QString pdf = m_dir.filePath(u"linked-old.pdf"_s);
    const QString link = m_dir.filePath(u"linked.pdf"_s);
    QVERIFY(writeBytes(pdf, "%PDF-1.4 an old sheet\n"));
    QVERIFY(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(pdf, link));
    QCOMPARE(runProgram({u"--worksheet"_s, u"1"_s, u"--pdf"_s, link}).code, 0);
    QCOMPARE(QFileInfo(link).symLinkTarget(), pdf);
    QVERIFY(isPdf(pdf));
    QCOMPARE(QFile::permissions(pdf), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);
}

void WorksheetCommandTest::aFullOutputFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("toStandardOutput");
    QTest::addColumn<QString>("message");

    // Sending stdout to /dev/full makes the writes fail as a full disk. Each mode reports it with
    // its own message and exit code 1.
    QTest::newRow("--list-worksheets to a full disk") << QStringList{u"--list-worksheets"_s} << true << u"无法写出练习列表：磁盘已满"_s;
    QTest::newRow("--help to a full disk") << QStringList{u"--help"_s} << true << u"无法写出结果：磁盘已满"_s;
    QTest::newRow("--version to a full disk") << QStringList{u"--version"_s} << true << u"无法写出结果：磁盘已满"_s;
    // The argument list ends at --pdf, and the test appends the file. A 1000-byte limit with
    // SIGXFSZ ignored makes the PDF write fail.
    QTest::newRow("a sheet larger than the disk allows") << QStringList{u"--worksheet"_s, u"1"_s, u"--pdf"_s} << false
                                                         << u"文件太大"_s;
}

void WorksheetCommandTest::aFullOutputFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, toStandardOutput);
    QFETCH(QString, message);

    QTemporaryDir dir;
    Child child;
    const QString file = dir.filePath(u"sheet.pdf"_s);
    if (toStandardOutput)
        child.standardOutput = u"/dev/full"_s;
    else
        child.fileSizeLimit = 1000;
    if (!toStandardOutput)
        arguments.append(file);
    const Result result = runProgram(arguments, dir.path(), child);
    QVERIFY2(result.code == 1, qPrintable(QString::number(result.code) + u": "_s + result.err));
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    // Nothing may be left in the folder, hidden temporaries included, so a PDF cut short must not
    // remain.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void WorksheetCommandTest::qtOptionsNeedNoDisplay()
{
    const QString file = m_dir.filePath(u"qt-options.pdf"_s);
    // Qt's own options, "-platform xcb" included, are accepted while DISPLAY and WAYLAND_DISPLAY
    // stay removed. The sheet must still be written.
    const Result result = runProgram({u"--worksheet"_s, u"1"_s, u"--pdf"_s, file, u"-platform"_s, u"xcb"_s,
                                      u"--style=fusion"_s, u"-display"_s, u":99"_s, u"-reverse"_s});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    QVERIFY(isPdf(file));
    // The same holds when a Qt option comes before --list-worksheets.
    QCOMPARE(runProgram({u"-platform"_s, u"xcb"_s, u"--list-worksheets"_s}).code, 0);
}

void WorksheetCommandTest::unknownOptionsShowTheHelp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QStringList{u"--colour"_s} << u"不认识的参数：--colour"_s;
    QTest::newRow("an argument that is no option") << QStringList{u"sheet.pdf"_s} << u"不认识的参数：sheet.pdf"_s;
    QTest::newRow("unknown beside --help") << QStringList{u"--help"_s, u"-x"_s} << u"不认识的参数：-x"_s;
    // --pdf is valid only together with --worksheet, so on its own it is refused like an unknown
    // option.
    QTest::newRow("--pdf alone") << QStringList{u"--pdf"_s, u"x.pdf"_s} << u"参数 --pdf 只能与 --worksheet 一起用"_s;
    QTest::newRow("Qt's option without its value") << QStringList{u"-platform"_s} << u"参数 -platform 后面缺少内容"_s;
    QTest::newRow("--list-worksheets with more") << QStringList{u"--list-worksheets"_s, u"--seed"_s, u"1"_s}
                                                 << u"--list-worksheets 不带其他参数"_s;
}

void WorksheetCommandTest::unknownOptionsShowTheHelp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Result result = runProgram(arguments);
    // Stdout must stay empty. Stderr must begin with the specific message and then carry the usage
    // text.
    QCOMPARE(result.code, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
    QVERIFY2(result.err.contains(u"用法：abacolo"_s) && result.err.contains(u"--list-worksheets"_s), qPrintable(result.err));
}

// The test itself runs as a non-GUI application and calls curriculum() directly in its own
// process.
QTEST_GUILESS_MAIN(WorksheetCommandTest)
#include "test_worksheetcommand.moc"
