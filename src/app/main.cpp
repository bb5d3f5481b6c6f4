#include <QApplication>

#include "gui/appicon.h"
#include "gui/appversion.h"
#include "gui/calcform.h"
#include "gui/qtuiservices.h"
#include "shell/settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quadrel"));
    QApplication::setApplicationVersion(QString::fromLatin1(kAppVersion));
    // Lets Wayland compositors match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    QApplication::setWindowIcon(AppIcon());

    QtUiServices ui;
    CalcForm form(ui, SettingsFilePath());
    form.show();
    return QApplication::exec();
}
