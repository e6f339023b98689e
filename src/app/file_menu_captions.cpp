#include "app/file_menu_captions.h"

#include <QAction>
#include <QWidget>

namespace taluv {

void SetFileMenuCaptions(QWidget &mainWindow, Language language)
{
    const struct
    {
        const char *name;
        Text text;
    } items[] = {{"OpFtx", Text::FileMenu},
                 {"OpGrd", Text::FileSaveProblem},
                 {"OpObr", Text::FileOpen},
                 {"OpSurt", Text::FileExit}};
    for (const auto &item : items) {
        if (auto *action = mainWindow.findChild<QAction *>(QLatin1String(item.name)))
            action->setText(Translate(item.text, language));
    }
}

} // namespace taluv
