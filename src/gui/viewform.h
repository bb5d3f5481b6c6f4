// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>

#include "geometry/viewscene.h"

class QLabel;
class QPushButton;
class UiServices;
class ViewCanvas;
struct FilesState;

// The 3-D view of the geometry page's two objects (ViewForm): a window of its
// own beside the main window, not modal. It only shows what it is given: the
// main window hands it the page's scene whenever the page changes.
class ViewForm : public QWidget {
    Q_OBJECT
public:
    // files: the save dialog's last folder, shared with the main window.
    ViewForm(UiServices& ui, FilesState& files, QWidget* parent);

    // The page's scene; nullopt when the page's input cannot be read, which
    // keeps the last picture and says so below it. precision: the digits of
    // the numbers in the accessible description.
    void ShowScene(const std::optional<ViewScene>& scene, int precision);
    // The texts of the current language.
    void TextInit();
    // Places the window beside `main` within main's screen, clear of its
    // input fields (`fields`, in screen coordinates) where there is room
    // (gui/windowplace.h).
    void PlaceBeside(const QWidget& main, const QRect& fields);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void View_Reset_ButtonClick();
    void View_Save_ButtonClick();
    void ShowStatus();

    UiServices& ui_;
    FilesState& files_;
    bool unreadable_ = false; // the last scene could not be read

    ViewCanvas* View_PaintBox;
    QLabel* View_Status_Label;
    QPushButton* View_Reset_Button;
    QPushButton* View_Save_Button;
};
