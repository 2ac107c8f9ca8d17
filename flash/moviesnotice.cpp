/*
 * Covers a chooser with a note on installing the movies while the movie player module is missing,
 * and hides that note once it is installed. The note is a direct child label found by its object
 * name, so calls on every show reuse one label instead of stacking new ones.
 */
#include "flash/moviesnotice.h"

#include "flash/movieplayermodule.h"
#include "toolkit/fonts.h"
#include "toolkit/skinframe.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace abacolo {

void coverIfMoviesMissing(SkinFrame *chooser)
{
    // Only direct children are searched, so a label of the same name deeper in the chooser is
    // never taken for the note.
    auto *note = chooser->findChild<QLabel *>(u"MoviesMissing"_s, Qt::FindDirectChildrenOnly);
    if (MoviePlayerModule::installed()) {
        // Hidden rather than deleted, so a later call without the module can show it again.
        if (note)
            note->hide();
        return;
    }
    if (!note) {
        note = new QLabel(u"动画课和奖励游戏还没有安装。\n\n请家长在终端里输入：\n"
                          "sudo apt install abacolo-movies"_s,
                          chooser);
        note->setObjectName(u"MoviesMissing"_s);
        note->setFont(uiFont(16, true));
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        note->setTextInteractionFlags(Qt::TextSelectableByMouse);
        note->setStyleSheet(u"QLabel#MoviesMissing { background: #fffdf5; color: #1b2a4a;"
                            " border: 3px solid #ffb300; border-radius: 14px; padding: 16px; }"_s);
    }
    // Below the title bar, so the window can still be closed.
    note->setGeometry(chooser->rect().adjusted(12, chooser->titleHeight() + 12, -12, -12));
    // Raised above the buttons created earlier, so nothing in the chooser shows through.
    note->raise();
    note->show();
}

} // namespace abacolo
