#include <QApplication>

#include "gui/calcform.h"
#include "gui/qtuiservices.h"
#include "shell/settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quadrel"));

    QtUiServices ui;
    CalcForm form(ui, SettingsFilePath());
    form.show();
    return QApplication::exec();
}
