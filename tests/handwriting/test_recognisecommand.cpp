// Reading handwritten digits from the command line, run as a user runs it: the built program
// with no display, a file or standard input in, one answer a line out; a malformed line fails
// with its number and exit code 2 and prints nothing, an unreadable file with exit code 1.
#include "handdrawn.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// code stays -1 when the program crashed or did not finish within the wait, so every check on the
// exit code then fails.
struct Result
{
    int code = -1;
    QByteArray out;
    QString err;
};

// Runs the built program from the data directory with the display variables removed, so it must
// work without a display. The input is written and the channel closed before waiting, so a program
// reading standard input sees its end.
Result run(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    process.setProcessEnvironment(environment);
    process.start(QDir(qEnvironmentVariable("ABACOLO_DATA_DIR")).filePath(u"abacolo"_s), arguments);
    process.write(input);
    process.closeWriteChannel();
    Result result;
    // Waits at most 60 seconds; a timeout or crash returns the default Result with empty output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.code = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Writes one stroke per line as space-separated x,y pairs with 17 significant digits, so each
// double reads back exactly. An ink with no strokes gives empty text, and an empty stroke gives a
// bare line end.
QByteArray written(const abacolo::Ink &ink)
{
    QByteArray text;
    for (const abacolo::Stroke &stroke : ink) {
        for (const abacolo::InkPoint &p : stroke)
            text += QByteArray::number(p.x, 'g', 17) + ',' + QByteArray::number(p.y, 'g', 17) + ' ';
        text += '\n';
    }
    return text;
}

} // namespace

class RecogniseCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsAFileAndStandardInput();
    void malformedLines_data();
    void malformedLines();
    void unreadableFiles();

private:
    QTemporaryDir m_folder;
};

void RecogniseCommandTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

void RecogniseCommandTest::readsAFileAndStandardInput()
{
    // Every drawn character that has a stroke, blank lines in runs, Windows line ends.
    QByteArray text = "\n";
    // The text starts with a blank line, and each sample is followed by two line ends, giving runs
    // of blank lines between samples.
    QByteArray expected;
    for (const handdrawn::Case &row : handdrawn::cases()) {
        const QByteArray sample = written(row.ink);
        // Skips cases with no points, which would write only blank lines. Marks that are no digit
        // are expected as "?".
        if (sample.trimmed().isEmpty())
            continue;
        text += sample + "\n\n";
        expected += (row.digit < 0 ? QByteArray("?") : QByteArray::number(row.digit)) + '\n';
    }
    // Every line end becomes CR LF, so the reader must accept Windows line ends.
    text.replace("\n", "\r\n");
    const QString file = m_folder.filePath(u"digits.txt"_s);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(text) == text.size());
    out.close();

    const Result fromFile = run({ u"--recognise"_s, file });
    QCOMPARE(fromFile.code, 0);
    QCOMPARE(fromFile.out, expected);
    const Result fromInput = run({ u"--recognise"_s, u"-"_s }, text);
    QCOMPARE(fromInput.code, 0);
    QCOMPARE(fromInput.out, expected);
    // Empty standard input must give empty output.
    QCOMPARE(run({ u"--recognise"_s, u"-"_s }, "").out, QByteArray());
}

void RecogniseCommandTest::malformedLines_data()
{
    const QByteArray good = "10,10 10,20 10,30 10,40\n";
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::newRow("a letter for a number") << good + "\n" + good + "10,5 x,7\n" << 4;
    QTest::newRow("a point without its comma") << "10 20 10,30\n" + good << 1;
    QTest::newRow("a point with three numbers") << good + good + "\n\n" + "1,2,3\n" << 5;
    QTest::newRow("a number without digits after its point") << good + "1.,2\n" << 2;
    // A label line with nothing after it fails at its own line, the third.
    QTest::newRow("a label with no strokes after it") << good + "\n# 3\n" << 3;
}

void RecogniseCommandTest::malformedLines()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    const QString file = m_folder.filePath(u"bad.txt"_s);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text) == text.size());
    out.close();
    // Each case runs from the file and from standard input. Both must exit with 2, print nothing
    // on standard output, and name the line number in the error text.
    for (const Result &result : { run({ u"--recognise"_s, file }), run({ u"--recognise"_s, u"-"_s }, text) }) {
        QCOMPARE(result.code, 2);
        QCOMPARE(result.out, QByteArray());
        QVERIFY2(result.err.contains(u"第 %1 行"_s.arg(line)), qPrintable(result.err));
    }
}

void RecogniseCommandTest::unreadableFiles()
{
    // A missing file and a folder both count as unreadable: each gives exit code 1 and puts its
    // path in the error text.
    for (const QString &file : { m_folder.filePath(u"missing.txt"_s), m_folder.path() }) {
        const Result result = run({ u"--recognise"_s, file });
        QCOMPARE(result.code, 1);
        QCOMPARE(result.out, QByteArray());
        QVERIFY(result.err.contains(file));
    }
    // --recognise without a file argument is a usage error with exit code 2.
    QCOMPARE(run({ u"--recognise"_s }).code, 2);
}

QTEST_GUILESS_MAIN(RecogniseCommandTest)
#include "test_recognisecommand.moc"
