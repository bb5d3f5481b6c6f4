#include "gui/handlerguard.h"

QString ErrorBoxText(const std::string& message) {
    QString text = QString::fromStdString(message);
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    return text;
}

void ShowErrorBox(UiServices& ui, QWidget* parent, const std::string& message) {
    ui.ShowMessage(parent, QStringLiteral("Quadrel"), ErrorBoxText(message));
}
