// Every text on the activities' stages keeps at least StagePalette::LeastContrast with what lies
// under it, in every state: computed from the colours the windows use.
#include "activities/activityform.h"
#include "activities/memorypairs.h"
#include "activities/paths.h"
#include "activities/stagebutton.h"
#include "activities/stagepalette.h"
#include "tests/activities/activitytesting.h"
#include "tests/support/testworld.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

namespace {

// The stage buttons of every activity window whose text is too faint in some state.
QStringList faintButtons()
{
    QStringList faint;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<ActivityForm *>(window))
            continue;
        for (const StageButton *button : window->findChildren<StageButton *>()) {
            for (const auto state : {StageButton::State::Normal, StageButton::State::Hovered,
                                     StageButton::State::Down}) {
                const double ratio = StagePalette::contrastRatio(button->textColor(), button->faceIn(state));
                if (ratio < StagePalette::LeastContrast)
                    faint.append(u"%1/%2 %3: %4"_s.arg(window->objectName(), button->objectName())
                                     .arg(int(state)).arg(ratio, 0, 'f', 2));
            }
        }
    }
    return faint;
}

} // namespace

class StageContrastTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsDrawnOnTheirGround_data();
    void textsDrawnOnTheirGround();
    void everyStageButtonInEveryState();
};

void StageContrastTest::textsDrawnOnTheirGround_data()
{
    using namespace StagePalette;
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QTest::newRow("request and shown answer") << white << black;
    QTest::newRow("level stars") << Mark << black;
    QTest::newRow("numeral on paper") << Ink << Paper;
    QTest::newRow("count on a lit card") << CountText << LitFace;
    QTest::newRow("count on a dark face") << CountTextOnDark << DarkFace;
    QTest::newRow("count above a bar") << CountTextOnDark << black;
    for (size_t i = 0; i < Metal.size(); ++i)
        QTest::addRow("weight, metal %zu", i) << white << Metal.at(i);
    for (size_t i = 0; i < Bars.size(); ++i) {
        QTest::addRow("count in bar %zu", i) << Ink << Bars.at(i);
        QTest::addRow("count in bar %zu, lit", i) << Ink << Bars.at(i).lighter(125);
    }
}

void StageContrastTest::textsDrawnOnTheirGround()
{
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    QVERIFY2(StagePalette::contrastRatio(text, ground) >= StagePalette::LeastContrast,
             qPrintable(QString::number(StagePalette::contrastRatio(text, ground))));
}

void StageContrastTest::everyStageButtonInEveryState()
{
    // The measure itself: black on white is the most there is, a colour on itself none.
    QCOMPARE(qRound(StagePalette::contrastRatio(Qt::black, Qt::white)), 21);
    QCOMPARE(StagePalette::contrastRatio(StagePalette::Mark, StagePalette::Mark), 1.0);

    TestWorld world;
    world.start();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<ActivityForm *>(window))
            QVERIFY(openActivity(form));
    }
    QCOMPARE(faintButtons(), QStringList());

    // Faces that come later: a memory card turned up, a stone of the path lit.
    click(MemoryForm->card(0));
    QVERIFY(MemoryForm->faceUp(0));
    QVERIFY(openActivity(PathsForm));
    click(PathsForm->stone(PathsForm->question().path.at(1)));
    QCOMPARE(PathsForm->stonesReached(), 2);
    QCOMPARE(faintButtons(), QStringList());
}

QTEST_MAIN(StageContrastTest)
#include "test_stagecontrast.moc"
