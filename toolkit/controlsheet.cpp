#include "toolkit/controlsheet.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// The sheets waiting for one window's first polish; goes once they are set.
class WaitingSheets : public QObject
{
    Q_OBJECT

public:
    explicit WaitingSheets(QWidget *window) : QObject(window)
    {
        setObjectName(ObjectName);
        window->installEventFilter(this);
    }

    static inline const QString ObjectName = u"abacolo-waiting-sheets"_s;

    void wait(QWidget *control, const QString &sheet) { m_sheets.insert(control, {control, sheet}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window's polish comes before its controls': they are polished with their sheets.
        if (event->type() == QEvent::Polish && watched == parent()) {
            watched->removeEventFilter(this);
            for (const auto &[control, sheet] : std::as_const(m_sheets)) {
                if (control)
                    control->setStyleSheet(sheet);
            }
            m_sheets.clear();
            deleteLater();
        }
        return false;
    }

private:
    // By control: the control (gone if deleted meanwhile) and its sheet.
    QHash<const QWidget *, std::pair<QPointer<QWidget>, QString>> m_sheets;
};

} // namespace

void setControlStyleSheet(QWidget *control, const QString &sheet)
{
    QWidget *window = control->window();
    if (window == control || window->testAttribute(Qt::WA_WState_Polished)) {
        control->setStyleSheet(sheet);
        return;
    }
    auto *waiting = window->findChild<WaitingSheets *>(WaitingSheets::ObjectName, Qt::FindDirectChildrenOnly);
    if (!waiting)
        waiting = new WaitingSheets(window);
    waiting->wait(control, sheet);
}

} // namespace abacolo

#include "controlsheet.moc"
