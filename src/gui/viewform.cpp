// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/viewform.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/named.h"
#include "gui/qtext.h"
#include "gui/savedialog.h"
#include "gui/uiservices.h"
#include "gui/viewcanvas.h"
#include "gui/viewexport.h"
#include "gui/windowplace.h"
#include "text/alltext.h"

namespace {

constexpr QSize kInitialSize(640, 600);
// Both sizes are those of the content, without the window frame; PlaceBeside() adds the frame.
constexpr QSize kMinimumSize(320, 300);
constexpr int kGap = 8; // between the main window and this one

} // namespace

// Qt::Window gives the form a window of its own although it has a parent, which still deletes it.
// BuildControls() must run before TextInit(), which uses the widget pointers it sets.
ViewForm::ViewForm(UiServices& ui, FilesState& files, QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(ui), files_(files) {
    setObjectName(QStringLiteral("ViewForm"));
    BuildControls();
    resize(kInitialSize);
    setMinimumSize(kMinimumSize);
    TextInit();
}

void ViewForm::BuildControls() {
    View_PaintBox = new ViewCanvas(this);
    View_Status_Label = Named(new QLabel(this), "View_Status_Label");
    View_Status_Label->setWordWrap(true);
    View_Reset_Button = Named(new QPushButton(this), "View_Reset_Button");
    View_Save_Button = Named(new QPushButton(this), "View_Save_Button");
    // The picture keeps the keys (Home, the arrows); the buttons take no focus.
    for (QPushButton* button : {View_Reset_Button, View_Save_Button}) {
        // A click leaves the focus where it was, so the arrow keys go on turning the picture; the
        // Tab key still reaches the buttons.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(false);
    }
    connect(View_Reset_Button, &QPushButton::clicked, this, &ViewForm::View_Reset_ButtonClick);
    connect(View_Save_Button, &QPushButton::clicked, this, &ViewForm::View_Save_ButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(View_Status_Label, 1);
    buttons->addWidget(View_Reset_Button);
    buttons->addWidget(View_Save_Button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // The stretch of 1 gives spare height to the picture, while the row below keeps its own.
    layout->addWidget(View_PaintBox, 1);
    layout->addLayout(buttons);
    View_PaintBox->setFocus();
}

// Computes with outer sizes, frame included, and takes the frame off again at the end. Before the
// first show the frame adds nothing itself, so the allowance is 0 x 32: 640 x 632 is wanted, and
// if that is granted the content becomes 640 x 600.
void ViewForm::PlaceBeside(const QWidget& main, const QRect& fields) {
    BesidePlacement p;
    p.screen = main.screen()->availableGeometry();
    p.main = main.frameGeometry();
    p.fields = fields;
    p.gap = kGap;
    // The frame is not known before the window is shown: room for a title bar.
    const QSize frame = frameGeometry().size() - size() + QSize(0, 32);
    p.wanted = kInitialSize + frame;
    p.minimum = kMinimumSize + frame;
    // The leading :: is needed, as the member of the same name hides the free function.
    const QRect placed = ::PlaceBeside(p);
    // resize() takes the content's size, but move() the corner of the frame, so only the size is
    // reduced.
    resize(placed.size() - frame);
    move(placed.topLeft());
}

void ViewForm::ShowScene(const std::optional<ViewScene>& scene, int precision) {
    // Kept as a member, so that TextInit() can show the same status again in another language.
    unreadable_ = !scene;
    if (scene) View_PaintBox->SetScene(*scene, precision);
    ShowStatus();
}

void ViewForm::ShowStatus() {
    View_Status_Label->setText(
        Q(LangText(unreadable_ ? Txt::ViewUnreadable : Txt::ViewCanvasHint)));
}

void ViewForm::TextInit() {
    const QString title = Q(LangText(Txt::ViewTitle));
    setWindowTitle(title);
    View_PaintBox->setAccessibleName(title);
    View_Reset_Button->setText(Q(LangText(Txt::ViewResetButton)));
    View_Save_Button->setText(Q(LangText(Txt::ViewSaveButton)));
    // The canvas holds its legend texts already translated, so it has to rebuild them too.
    View_PaintBox->TextInit();
    ShowStatus();
}

void ViewForm::View_Reset_ButtonClick() {
    View_PaintBox->ResetCamera();
}

void ViewForm::View_Save_ButtonClick() {
    SaveThroughDialog(ui_, this, files_, Txt::SaveNameView, SavedFile::Picture,
                      [this](const QString& file) { SaveViewPicture(*View_PaintBox, file); });
}

// Gets the keys that the focused child did not accept. The canvas handles Home itself, so the case
// below serves a focused button; Escape arrives here from the canvas as well.
void ViewForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Home resets the view wherever the focus is in this window.
    if (event->key() == Qt::Key_Home) {
        View_PaintBox->ResetCamera();
        return;
    }
    QWidget::keyPressEvent(event);
}
