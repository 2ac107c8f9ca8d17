// The digit reader on digits drawn in code: every digit in the ways it is written, whatever
// its size, place, slant, sampling, stroke order and direction; and marks that are no digit.
#include "handdrawn.h"

#include "handwriting/digitreader.h"

#include <QTest>

using namespace abacolo;

Q_DECLARE_METATYPE(abacolo::Ink)

class DigitReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
};

void DigitReaderTest::reads_data()
{
    QTest::addColumn<Ink>("ink");
    QTest::addColumn<int>("digit");
    for (const handdrawn::Case &row : handdrawn::cases())
        QTest::newRow(row.name.toUtf8().constData()) << row.ink << row.digit;
}

void DigitReaderTest::reads()
{
    QFETCH(Ink, ink);
    QFETCH(int, digit);
    const std::vector<DigitGuess> guesses = DigitReader().read(ink);
    if (digit < 0) {
        QVERIFY2(guesses.empty(), guesses.empty() ? "" : qPrintable(QString::number(guesses.front().digit)));
        return;
    }
    QVERIFY(!guesses.empty());
    QCOMPARE(guesses.front().digit, digit);
    double previous = 1;
    for (const DigitGuess &guess : guesses) {
        QVERIFY(guess.score > 0 && guess.score <= previous);
        previous = guess.score;
    }
}

QTEST_GUILESS_MAIN(DigitReaderTest)
#include "test_digitreader.moc"
