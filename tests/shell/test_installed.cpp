// The installed program: where its folders are, the user's tables made from the seed scripts,
// the command line answered without a window, the scaled and centred design, its backdrop.

#include "shell/commandline.h"
#include "services/datadirectory.h"
#include "shell/designbackdrop.h"
#include "services/designfit.h"
#include "tables/tables.h"
#include "shell/userdata.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <array>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace abacolo;

namespace {

// Makes any missing parent folders, then writes the text; true only when the folder exists, the
// file opened and every byte was written.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(text) == text.size();
}

// Gives the whole file, or an empty array when it cannot be opened, so a missing file and an empty
// one read the same.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first record's `num` of a table file, read through the engine with the program's password.
int firstNum(const QString &directory, const QString &table)
{
    // A session of its own holding the program's password, so the read does not lean on any other
    // session; after open the current record is the first.
    TableSession session;
    session.addPassword(TablePassword);
    Table t(session, table, nullptr);
    t.setDatabaseName(directory);
    t.open();
    return t.fieldByName(u"num"_s).asInteger();
}

// Seed script used by several tests: one table with one record whose num is 5, so a table made
// from it reads back 5.
const QByteArray CountsScript = "CREATE TABLE sys (num INTEGER);\nINSERT INTO sys VALUES (5);\n";

// What answerCommandLine prints and returns for the given arguments.
struct Answer
{
    // Empty when answerCommandLine returned no code, meaning the program goes on to start;
    // commandLine compares that case as -1.
    std::optional<int> code;
    QString out;
    QString err;
};

// Reads back everything written to a temporary stream from its start, then closes the stream; the
// text is decoded as UTF-8.
QString readBack(std::FILE *file)
{
    // The answer leaves the position at the end of what it wrote, so without rewinding fread would
    // return nothing.
    std::rewind(file);
    QByteArray text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, qsizetype(n));
    std::fclose(file);
    return QString::fromUtf8(text);
}

// Calls answerCommandLine as the program would: the program name goes first as argv[0], and
// standard output and errors go to two temporary files read back after the call.
Answer answerFor(QList<QByteArray> arguments)
{
    arguments.prepend("abacolo");
    // The pointers point into arguments, which lives until the function returns, so they stay
    // valid for the call.
    QList<const char *> argv;
    for (const QByteArray &argument : std::as_const(arguments))
        argv.append(argument.constData());
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    Answer answer;
    answer.code = answerCommandLine(int(argv.size()), argv.constData(), out, err);
    answer.out = readBack(out);
    answer.err = readBack(err);
    return answer;
}

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldersOfBuildAndInstall();
    void seedsTheUsersTables();
    void seedingProblemsAreReported_data();
    void seedingProblemsAreReported();
    void commandLine_data();
    void commandLine();
    void helpNamesEveryOptionAndTheFiles();
    void aMissingDisplayIsToldNotAborted_data();
    void aMissingDisplayIsToldNotAborted();
    void windowingPlatform_data();
    void windowingPlatform();
    void designFit_data();
    void designFit();
    void backdropFollowsTheMainWindow();
};

// dataFoldersFor takes the program's folder, the current directory and the user's data home; once
// prefix/share/abacolo/seeds exists beside prefix/bin the program counts as installed.
void TestInstalled::foldersOfBuildAndInstall()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString prefix = root.path() + u"/usr"_s;
    QVERIFY(QDir().mkpath(prefix + u"/bin"_s));

    // Run from a build folder: everything is the current directory, the module beside the program.
    DataFolders build = dataFoldersFor(prefix + u"/bin"_s, u"/home/ann/build/app/"_s, u"/home/ann/.local/share"_s);
    // The trailing slash of the current directory is dropped in every path built from it, and the
    // modules are still looked for beside the program, under bin/plugins.
    QVERIFY(!build.installed);
    QCOMPARE(build.data, u"/home/ann/build/app"_s);
    QCOMPARE(build.userData, u"/home/ann/build/app"_s);
    QCOMPARE(build.modules, prefix + u"/bin/plugins"_s);
    QCOMPARE(build.answerLog, u"/home/ann/build/app/history.db"_s);

    // Installed: the seed scripts mark share/abacolo.
    QVERIFY(QDir().mkpath(prefix + u"/share/abacolo/seeds"_s));
    // Same program folder after the seeds folder exists; the current directory no longer plays any
    // part.
    const DataFolders installed = dataFoldersFor(prefix + u"/bin"_s, u"/tmp"_s, u"/home/ann/.local/share"_s);
    QVERIFY(installed.installed);
    QCOMPARE(installed.data, prefix + u"/share/abacolo"_s);
    QCOMPARE(installed.userData, u"/home/ann/.local/share/abacolo"_s);
    // The modules move from bin/plugins to lib/abacolo/plugins under the same prefix.
    QCOMPARE(installed.modules, prefix + u"/lib/abacolo/plugins"_s);
    // The answers are written to, and the progress view reads, the user's folder.
    QCOMPARE(installed.answerLog, u"/home/ann/.local/share/abacolo/history.db"_s);

    // This test program runs from the build tree, which is not installed.
    QVERIFY(!dataFolders().installed);
    // With no install found, the user's data folder is the process's current directory.
    QCOMPARE(UserDataDirectory(), QDir::currentPath());
}

// seedUserTables(seeds, user) makes the user's folder and one table per .sql script, the table
// file named by dropping .sql and keeping the rest as written, case included; other files such as
// README are passed over. It returns the problems met, empty on success.
void TestInstalled::seedsTheUsersTables()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString seeds = root.filePath(u"share/abacolo/seeds"_s);
    QVERIFY(writeText(seeds + u"/sys.db.sql"_s, CountsScript));
    QVERIFY(writeText(seeds + u"/subtration.DB.sql"_s,
                      "CREATE TABLE subtration (num INTEGER);\nINSERT INTO subtration VALUES (7);\n"));
    QVERIFY(writeText(seeds + u"/README"_s, "not a script"));
    const QString user = root.filePath(u"home/.local/share/abacolo"_s);

    // First start: the folder and both tables are made, named after their scripts.
    QCOMPARE(seedUserTables(seeds, user), QStringList());
    QCOMPARE(QDir(user).entryList(QDir::Files, QDir::Name),
             (QStringList{u"subtration.DB"_s, u"sys.db"_s}));
    QCOMPARE(firstNum(user, u"sys.db"_s), 5);
    QCOMPARE(firstNum(user, u"subtration.DB"_s), 7);

    // The child's count changes; the next start keeps the file as it is, and makes a deleted one
    // again.
    {
        // Changes num from 5 to 6 through the engine, as a child's progress would, so the second
        // seeding can be shown to keep it.
        TableSession session;
        session.addPassword(TablePassword);
        Table t(session, u"sys.db"_s, nullptr);
        t.setDatabaseName(user);
        t.open();
        t.edit();
        t.fieldByName(u"num"_s).setAsInteger(6);
        t.post();
    }
    // The file's exact bytes before the second seeding; comparing them afterwards shows the file
    // was not rewritten at all, not only that its value survived.
    const QByteArray kept = readBytes(user + u"/sys.db"_s);
    // Only this table is removed, so the second seeding must tell a missing file from one already
    // there and make only the missing one.
    QVERIFY(QFile::remove(user + u"/subtration.DB"_s));
    QCOMPARE(seedUserTables(seeds, user), QStringList());
    QCOMPARE(readBytes(user + u"/sys.db"_s), kept);
    QCOMPARE(firstNum(user, u"sys.db"_s), 6);
    QCOMPARE(firstNum(user, u"subtration.DB"_s), 7);
}

// Each row gives a layout of folders and scripts, a piece of the single problem expected and the
// table files that end up in the user's folder.
void TestInstalled::seedingProblemsAreReported_data()
{
    QTest::addColumn<QString>("layout");  // "broken": a script that fails beside a good one
    QTest::addColumn<QString>("expected"); // a part of the one problem reported
    QTest::addColumn<QStringList>("made"); // the tables made all the same
    QTest::newRow("user folder cannot be made") << u"blocked"_s << u"无法建立保存进度的文件夹"_s
                                                << QStringList();
    QTest::newRow("no seed scripts") << u"empty"_s << u"找不到表格脚本"_s << QStringList();
    QTest::newRow("broken script, the others made") << u"broken"_s << u"脚本出错"_s
                                                    << QStringList{u"sys.db"_s};
}

// In each layout exactly one problem is reported, and whatever can still be made is made.
void TestInstalled::seedingProblemsAreReported()
{
    QFETCH(QString, layout);
    QFETCH(QString, expected);
    QFETCH(QStringList, made);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString seeds = root.filePath(u"seeds"_s);
    QVERIFY(QDir().mkpath(seeds));
    // The user's folder is not made here; seedUserTables has to make it.
    QString user = root.filePath(u"user"_s);
    // A plain file at root/home stands where a folder is needed, so making home/abacolo fails for
    // any user, where folder permissions alone would not stop a superuser.
    if (layout == u"blocked"_s) {
        // A file where the folder should be: no one, root included, can make the folder.
        QVERIFY(writeText(root.filePath(u"home"_s), "a file"));
        user = root.filePath(u"home/abacolo"_s);
        QVERIFY(writeText(seeds + u"/sys.db.sql"_s, CountsScript));
    } else if (layout == u"broken"_s) {
        QVERIFY(writeText(seeds + u"/fillblank.db.sql"_s, "CREATE TABLE fillblank (num INTEGER;\n"));
        QVERIFY(writeText(seeds + u"/sys.db.sql"_s, CountsScript));
    }

    const QStringList problems = seedUserTables(seeds, user);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains(expected), qPrintable(problems.first()));
    // For the blocked layout the folder does not exist, and listing a missing folder gives the
    // empty list the row expects; the empty layout has a seeds folder with no scripts in it.
    QCOMPARE(QDir(user).entryList(QDir::Files, QDir::Name), made);
}

// The code is -1 where answerCommandLine returns no code and the window would start, 0 for an
// answer printed on standard output, and 2 for a command line that is refused.
void TestInstalled::commandLine_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<int>("code");           // -1: the program starts
    QTest::addColumn<QString>("out");        // what the standard output holds (or begins with)
    QTest::addColumn<QString>("err");
    const QString help = u"用法：abacolo"_s;
    QTest::newRow("no arguments: the program starts") << QList<QByteArray>{} << -1 << QString() << QString();
    // Qt's own options, with a separate value, with "=" or with none, are left for Qt and do not
    // count as unknown.
    QTest::newRow("Qt's own options: the program starts")
        << QList<QByteArray>{"-platform", "offscreen", "--style=fusion", "-reverse", "-qwindowtitle", "x"} << -1
        << QString() << QString();
    // ABACOLO_TEST_VERSION is joined to the literal by the preprocessor, so the version line is
    // compared whole, newline included.
    QTest::newRow("--version") << QList<QByteArray>{"--version"} << 0 << u"Abacolo " ABACOLO_TEST_VERSION "\n"_s
                               << QString();
    QTest::newRow("-v") << QList<QByteArray>{"-v"} << 0 << u"Abacolo " ABACOLO_TEST_VERSION "\n"_s << QString();
    QTest::newRow("--help") << QList<QByteArray>{"--help"} << 0 << help << QString();
    // -h is still found after a Qt option and its value.
    QTest::newRow("-h after another option") << QList<QByteArray>{"-style", "fusion", "-h"} << 0 << help << QString();
    // An unknown option or a bare file name gives code 2, and the error output holds the message,
    // a blank line and then the help.
    QTest::newRow("an unknown option: the help on the error output")
        << QList<QByteArray>{"--bogus"} << 2 << QString() << u"不认识的参数：--bogus\n\n"_s + help;
    QTest::newRow("an argument that is no option") << QList<QByteArray>{"sheet.pdf"} << 2 << QString()
                                                   << u"不认识的参数：sheet.pdf\n\n"_s + help;
    // --seed on its own is refused, as it belongs with --worksheet.
    QTest::newRow("a sheet's option without a sheet") << QList<QByteArray>{"--seed", "4"} << 2 << QString()
                                                      << u"参数 --seed 只能与 --worksheet 一起用。"_s;
}

void TestInstalled::commandLine()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Answer answer = answerFor(arguments);
    QCOMPARE(answer.code.value_or(-1), code);
    // An expected text ending in a newline must be the whole output; any other is only its
    // beginning, as only the first words of the long help are given.
    if (out.endsWith(u'\n'))
        QCOMPARE(answer.out, out);
    else
        QVERIFY2(answer.out.startsWith(out), qPrintable(answer.out));
    // An empty expected error matches any error output, so for the rows where the program starts
    // both streams are checked to be empty below.
    QVERIFY2(answer.err.startsWith(err), qPrintable(answer.err));
    if (code == -1)
        QVERIFY(answer.out.isEmpty() && answer.err.isEmpty());
}

// Checks the help against a fixed list of options and file names, then against the OPTIONS section
// of the manual page in the source tree named by ABACOLO_SOURCE_DIR.
void TestInstalled::helpNamesEveryOptionAndTheFiles()
{
    const QString help = answerFor({"--help"}).out;
    for (const QString &named : {u"--help"_s, u"--version"_s, u"--list-worksheets"_s, u"--worksheet"_s, u"--tab"_s,
                                 u"--group"_s, u"--seed"_s, u"--pdf"_s, u"history.db"_s, u"孩子的进度"_s})
        QVERIFY2(help.contains(named), qPrintable(named));
    // Every option the manual page describes is in the help, and the other way round.
    QFile manual(qEnvironmentVariable("ABACOLO_SOURCE_DIR") + u"/packaging/abacolo.6"_s);
    QVERIFY(manual.open(QIODevice::ReadOnly));
    // Manual pages write hyphens as \-, so these become plain hyphens before matching.
    const QString page = QString::fromUtf8(manual.readAll()).replace(u"\\-"_s, u"-"_s);
    // Matches -x or --long-name only where no letter, digit, underscore or hyphen comes before it,
    // so "--help" gives one match and not a second "-help" inside it, and words joined by hyphens
    // are not taken as options.
    static const QRegularExpression option(u"(?<![\\w-])--?[a-z][a-z-]*"_s);
    QSet<QString> inPage;
    // Takes the text after the OPTIONS heading up to the next heading, so options named elsewhere
    // on the page are not counted.
    for (const QRegularExpressionMatch &m : option.globalMatch(page.section(u".SH OPTIONS"_s, 1).section(u".SH "_s, 0, 0)))
        inPage.insert(m.captured());
    QSet<QString> inHelp;
    // In the help, options are taken from the options heading to the heading of Qt's own options,
    // which are left out of the comparison.
    for (const QRegularExpressionMatch &m : option.globalMatch(help.section(u"选项："_s, 1).section(u"Qt 自己的选项"_s, 0, 0)))
        inHelp.insert(m.captured());
    QCOMPARE(inPage, inHelp);
    QVERIFY(page.contains(u"history.db"_s));
}

// Each row sets the three variables, an empty string standing for none, and gives the arguments
// after the program name.
void TestInstalled::aMissingDisplayIsToldNotAborted_data()
{
    QTest::addColumn<QStringList>("variables"); // DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<bool>("missing");
    QTest::newRow("no display at all") << QStringList{u""_s, u""_s, u""_s} << QList<QByteArray>{} << true;
    QTest::newRow("an X display") << QStringList{u":0"_s, u""_s, u""_s} << QList<QByteArray>{} << false;
    // The -platform xcb argument wins over QT_QPA_PLATFORM=offscreen, so with no DISPLAY the
    // display is missing.
    QTest::newRow("-platform xcb without a display")
        << QStringList{u""_s, u""_s, u"offscreen"_s} << QList<QByteArray>{"-platform", "xcb"} << true;
    // A -display argument names an X display, so no DISPLAY variable is needed.
    QTest::newRow("-display names one") << QStringList{u""_s, u""_s, u""_s} << QList<QByteArray>{"-display", ":3"} << false;
    QTest::newRow("offscreen") << QStringList{u""_s, u""_s, u"offscreen"_s} << QList<QByteArray>{} << false;
    QTest::newRow("--platform=offscreen") << QStringList{u""_s, u""_s, u""_s} << QList<QByteArray>{"--platform=offscreen"}
                                          << false;
    QTest::newRow("a Wayland session") << QStringList{u""_s, u"wayland-0"_s, u""_s} << QList<QByteArray>{} << false;
}

// missingDisplay gives an explaining text when no window could be opened and an empty one
// otherwise, and is called here without any GUI application running.
void TestInstalled::aMissingDisplayIsToldNotAborted()
{
    QFETCH(QStringList, variables);
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(bool, missing);
    const std::array<const char *, 3> names{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    // The values from before the test, put back by the scope guard on every way out of the
    // function, a failing check included.
    std::array<QByteArray, 3> saved;
    for (size_t i = 0; i < names.size(); ++i) {
        saved.at(i) = qgetenv(names.at(i));
        qputenv(names.at(i), variables.at(qsizetype(i)).toLocal8Bit());
    }
    const auto restore = qScopeGuard([&] {
        for (size_t i = 0; i < names.size(); ++i)
            qputenv(names.at(i), saved.at(i));
    });
    arguments.prepend("abacolo");
    QList<const char *> argv;
    for (const QByteArray &argument : std::as_const(arguments))
        argv.append(argument.constData());
    const QString text = missingDisplay(int(argv.size()), argv.constData());
    QCOMPARE(!text.isEmpty(), missing);
    if (missing)
        QVERIFY2(text.startsWith(u"无法打开窗口"_s), qPrintable(text));
}

// windowingPlatformFor gives the platform to ask Qt for, or an empty array to leave the choice to
// Qt; a Wayland session with DISPLAY set gets xcb, and a platform the user set is returned as it
// stands.
void TestInstalled::windowingPlatform_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("X11 session: Qt's choice") << QStringList{u"DISPLAY=:0"_s} << QByteArray();
    QTest::newRow("Wayland: XWayland")
        << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s} << QByteArray("xcb");
    QTest::newRow("Wayland by session type: XWayland")
        << QStringList{u"XDG_SESSION_TYPE=wayland"_s, u"DISPLAY=:1"_s} << QByteArray("xcb");
    QTest::newRow("Wayland without XWayland: Qt's choice")
        << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s} << QByteArray();
    QTest::newRow("the user's platform is kept")
        << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"DISPLAY=:0"_s, u"QT_QPA_PLATFORM=wayland"_s}
        << QByteArray("wayland");
}

void TestInstalled::windowingPlatform()
{
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, platform);
    // A default QProcessEnvironment is empty, so each row sees only its own variables and none of
    // the machine's.
    QProcessEnvironment environment;
    for (const QString &variable : std::as_const(variables))
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QCOMPARE(windowingPlatformFor(environment), platform);
}

// designFitFor takes the screen size, whether the design's own mode is offered and the user's
// scale factor, 0 for none. The expected numbers follow a 1024 x 768 design with the origin in
// design pixels: at 1920 x 1080 the scale is 1080 / 768 = 1.40625, and the 240 screen pixels at
// each side make 240 / 1.40625 = 170.7, rounded to 171.
void TestInstalled::designFit_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("canSwitch");
    QTest::addColumn<double>("userScale");
    QTest::addColumn<bool>("switches");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("origin");
    // When the mode can be switched to there is nothing to scale: scale 1 at the origin.
    QTest::newRow("1920x1080, mode offered: switched") << QSize(1920, 1080) << true << 0.0 << true << 1.0 << QPoint();
    QTest::newRow("already 1024x768") << QSize(1024, 768) << false << 0.0 << true << 1.0 << QPoint();
    // An invalid screen size gets the same answer as a switch.
    QTest::newRow("unknown screen") << QSize() << false << 0.0 << true << 1.0 << QPoint();
    // 1440 x 1080 in the middle of 1920 x 1080: 240 screen pixels on either side.
    QTest::newRow("1920x1080, no such mode: height filled, centred")
        << QSize(1920, 1080) << false << 0.0 << false << 1.40625 << QPoint(171, 0);
    // At 1.25 the design fills the width of 1280 and is 960 high, leaving 32 screen pixels above;
    // 32 / 1.25 = 25.6 rounds to 26.
    QTest::newRow("1280x1024: width filled, centred in height")
        << QSize(1280, 1024) << false << 0.0 << false << 1.25 << QPoint(0, 26);
    // 1440 / 768 = 1.875 makes the design 1920 wide, leaving 320 at each side; 320 / 1.875 rounds
    // to 171, as at 1920 x 1080.
    QTest::newRow("2560x1440") << QSize(2560, 1440) << false << 0.0 << false << 1.875 << QPoint(171, 0);
    // The scale also goes below 1: 800 / 1024 = 0.78125 fills both sides exactly, so the origin is
    // 0.
    QTest::newRow("800x600: made smaller to fit") << QSize(800, 600) << false << 0.0 << false << 0.78125 << QPoint();
    // With the user's factor of 1 the design is only centred: (1920 − 1024) / 2 = 448 and (1080 −
    // 768) / 2 = 156.
    QTest::newRow("the user's own factor is kept")
        << QSize(1920, 1080) << false << 1.0 << false << 1.0 << QPoint(448, 156);
}

void TestInstalled::designFit()
{
    QFETCH(QSize, screen);
    QFETCH(bool, canSwitch);
    QFETCH(double, userScale);
    QFETCH(bool, switches);
    QFETCH(double, scale);
    QFETCH(QPoint, origin);
    const DesignFit fit = designFitFor(screen, canSwitch, userScale);
    QCOMPARE(fit.canSwitch, switches);
    QCOMPARE(fit.scale, scale);
    QCOMPARE(fit.origin, origin);
}

void TestInstalled::backdropFollowsTheMainWindow()
{
    // Unscaled (no fit was chosen) there is no backdrop.
    QWidget main;
    main.resize(DesignSize);
    // DesignBackdrop::behind finds no backdrop for a window that got no fit.
    QVERIFY(!DesignBackdrop::behind(&main));

    // A backdrop made directly for main follows its state: hidden until main is shown, covering
    // main's whole screen while shown, gone while main is minimized or hidden.
    DesignBackdrop backdrop(&main);
    QVERIFY(!backdrop.isVisible());
    main.show();
    QVERIFY(backdrop.isVisible());
    QCOMPARE(backdrop.geometry(), main.screen()->geometry());
    main.showMinimized();
    QVERIFY(!backdrop.isVisible());
    main.showNormal();
    QVERIFY(backdrop.isVisible());
    main.hide();
    QVERIFY(!backdrop.isVisible());
}

QTEST_MAIN(TestInstalled)
#include "test_installed.moc"
