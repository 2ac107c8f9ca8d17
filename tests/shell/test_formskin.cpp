// A window's skin style sheet reaches all of its controls, whenever the window is first
// shown or drawn, however the controls were laid out before; so do the controls' own sheets.
#include "toolkit/controlsheet.h"
#include "toolkit/form.h"
#include "toolkit/skin.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace abacolo;

namespace {

const QColor SheetRed(0xff, 0x00, 0x00);
const QColor SheetBlue(0x00, 0x00, 0xff);

Skin redButtonsBlueLabels()
{
    Skin skin;
    skin.styleSheet = u"QPushButton { color: #ff0000; } QLabel { color: #0000ff; }"_s;
    return skin;
}

} // namespace

class FormSkinTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sheetReachesEveryControl_data()
    {
        QTest::addColumn<bool>("measuredBefore"); // controls polished before the skin
        QTest::addColumn<bool>("shown");          // shown, or only drawn off screen
        QTest::addColumn<bool>("eventsBetween");  // the event loop ran while it was hidden
        QTest::newRow("measured, shown") << true << true << true;
        QTest::newRow("measured, drawn") << true << false << true;
        QTest::newRow("fresh, shown") << false << true << false;
        QTest::newRow("fresh, drawn, no events") << false << false << false;
    }

    void sheetReachesEveryControl()
    {
        QFETCH(bool, measuredBefore);
        QFETCH(bool, shown);
        QFETCH(bool, eventsBetween);
        Form form(u"SkinnedForm"_s, u"皮肤"_s, QSize(300, 200));
        auto *button = new QPushButton(u"确定"_s, &form);
        auto *label = new QLabel(u"数一数"_s, &form);
        if (measuredBefore) {
            button->adjustSize();
            label->adjustSize();
        }
        form.applySkin(redButtonsBlueLabels());
        QVERIFY(form.skinStyleSheet().contains(u"QPushButton"_s));
        if (eventsBetween)
            QCoreApplication::processEvents();
        // A control added after the skin takes it too.
        auto *late = new QPushButton(u"取消"_s, &form);

        if (shown) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        } else {
            form.grab();
        }
        QCOMPARE(button->palette().color(QPalette::ButtonText), SheetRed);
        QCOMPARE(late->palette().color(QPalette::ButtonText), SheetRed);
        QCOMPARE(label->palette().color(QPalette::WindowText), SheetBlue);

        // A new skin on a polished window reaches the controls at once.
        Skin green;
        green.styleSheet = u"QPushButton { color: #00ff00; }"_s;
        form.applySkin(green);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(0x00, 0xff, 0x00));
    }

    void controlSheetWaitsForItsWindow_data()
    {
        QTest::addColumn<bool>("shown"); // shown, or only drawn off screen
        QTest::newRow("shown") << true;
        QTest::newRow("drawn") << false;
    }

    void controlSheetWaitsForItsWindow()
    {
        QFETCH(bool, shown);
        Form form(u"SkinnedForm"_s, u"皮肤"_s, QSize(300, 200));
        form.applySkin(redButtonsBlueLabels());
        auto *label = new QLabel(u"数一数"_s, &form);
        auto *gone = new QLabel(u"再见"_s, &form);
        setControlStyleSheet(label, u"color: #00ff00;"_s);
        setControlStyleSheet(label, u"color: #00ffff;"_s); // the last sheet set holds
        setControlStyleSheet(gone, u"color: #00ff00;"_s);
        delete gone;
        QCoreApplication::processEvents();
        QVERIFY(label->styleSheet().isEmpty()); // nothing held while the window is hidden

        if (shown) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        } else {
            form.grab();
        }
        QCOMPARE(label->styleSheet(), u"color: #00ffff;"_s);
        // The control's own sheet goes before the window's.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x00, 0xff, 0xff));

        // In a polished window a sheet is set at once.
        auto *late = new QLabel(u"后来"_s, &form);
        setControlStyleSheet(late, u"color: #00ff00;"_s);
        QCOMPARE(late->styleSheet(), u"color: #00ff00;"_s);
    }
};

QTEST_MAIN(FormSkinTest)
#include "test_formskin.moc"
