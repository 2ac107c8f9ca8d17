// The committed digit model is what its training makes of the samples, byte for byte: anyone
// with the samples can make it again.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class DigitModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trainedAgainIsTheCommittedModel();
};

// Runs the training program named at build time on the samples, writing into a temporary folder.
// The output must be non-empty and equal byte for byte to the model in the source tree; the test
// is skipped when the samples are absent.
void DigitModelTest::trainedAgainIsTheCommittedModel()
{
    const QString samples = QStringLiteral(DIGIT_SAMPLES);
    if (!QFile::exists(samples))
        QSKIP("The handwriting samples are not on this machine.");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString model = folder.filePath(u"digits.model"_s);
    QProcess training;
    training.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    training.start(QStringLiteral(TRAIN_DIGITS), { samples, model });
    // A timeout of -1 waits with no time limit, so a slow training run cannot fail the test by
    // timing out.
    QVERIFY(training.waitForFinished(-1));
    QCOMPARE(training.exitCode(), 0);

    QFile trained(model);
    // The source tree is located through the environment, so the test compares against the
    // committed file rather than a built copy.
    QFile committed(qEnvironmentVariable("ABACOLO_SOURCE_DIR") + u"/handwriting/digits.model"_s);
    QVERIFY(trained.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    const QByteArray made = trained.readAll();
    QVERIFY(!made.isEmpty());
    QVERIFY2(made == committed.readAll(), "the committed model is not what the training makes");
}

QTEST_GUILESS_MAIN(DigitModelTest)
#include "test_digitmodel.moc"
