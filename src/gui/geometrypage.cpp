// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/geometrypage.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "core/fieldinput.h"
#include "gui/enterclick.h"
#include "gui/fieldtext.h"
#include "gui/formulapictures.h"
#include "gui/handlerguard.h"
#include "gui/named.h"
#include "gui/pagegrowth.h"
#include "gui/picture.h"
#include "gui/qtext.h"
#include "gui/radiogroup.h"
#include "gui/reportmemo.h"
#include "gui/taborder.h"
#include "pages/geometrycalc.h"
#include "pages/geometryview.h"
#include "pages/spherequantity.h"
#include "shell/appstate.h"
#include "shell/counter.h"
#include "shell/options.h"
#include "text/alltext.h"

namespace {

// Two object columns side by side; the rows are shared.
constexpr int kColumnLeft[2] = {8, 272};
// The left column ends at 8 + 256 = 264, 8 short of the right one; the right one ends at 528, as
// do the two buttons and the report.
constexpr int kColumnWidth = 256;
constexpr int kTypeTop = 8;
constexpr int kTypeWidth = 92;
constexpr QRect kFormRect(98, 4, 158, 34); // relative to the column
constexpr int kRowTop[3] = {44, 70, 96};
constexpr int kRowHeight = 21;
constexpr int kLetterWidth = 24;
// Letter and three edits fill the column: the last edit starts at 26 + 2 * 77 = 180 and ends at
// 255 of 256.
constexpr int kVectorEditLeft = 26;
constexpr int kVectorEditWidth = 75;
constexpr int kVectorEditStep = 77;
constexpr int kCoefficientLabelWidth = 20;
constexpr int kCoefficientEditWidth = 104;
constexpr int kCoefficientStep = 132;
constexpr int kQuantityWidth = 182;
constexpr int kRadiusLeft = 184;
constexpr QRect kRadioRect(8, 124, 190, 100);
constexpr QRect kCalcRect(428, 128, 100, 25);
constexpr QRect kClearRect(428, 160, 100, 25);
constexpr int kMargin = 8;
constexpr QRect kMemoRect(kMargin, 232, kColumnLeft[1] + kColumnWidth - kMargin, 180);

// Formula of each type code; vectors bold.
const char* const kFormHtml[kPleSphereCode + 1] = {
    "<b>x</b> = <b>a</b>",                                            // point
    "<b>x</b> = <b>a</b> + t&middot;<b>b</b>",                        // line, parameters
    "<b>x</b> = <b>A</b> + t&middot;(<b>B</b> &minus; <b>A</b>)",     // line, points
    "<b>x</b> = <b>a</b> + t&middot;<b>b</b> + s&middot;<b>c</b>",    // plane, parameters
    ("<b>x</b> = <b>A</b> + t&middot;(<b>B</b> &minus; <b>A</b>)<br>" // plane, points
     "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;+ s&middot;(<b>C</b> &minus; <b>A</b>)"),
    "a&middot;x + b&middot;y + c&middot;z = d<br>a&sup2; + b&sup2; + c&sup2; = 1", // normal
    "a&middot;x + b&middot;y + c&middot;z = d",                                    // coordinates
    "|<b>x</b> &minus; <b>m</b>| = r",                                             // sphere
};

// Objects count from 0 in the code but from 1 in the widget names: stem "PLE_a", object 0 and tail
// "x_Edit" give "PLE_a1x_Edit".
QString Name(const char* stem, int object, const char* tail = "") {
    return QString::fromLatin1(stem) + QString::number(object + 1) + QString::fromLatin1(tail);
}

// The formula picture of type code k; blank for another code.
QPixmap FormPicture(int k, QSize size, const QColor& ink, qreal dpr) {
    // The code is used as an index into kFormHtml, so the range is checked before the table is
    // read.
    if (k < 0 || k > kPleSphereCode) return BlankPicture(size, dpr);
    return RenderHtml(QString::fromUtf8(kFormHtml[k]), size, 13, ink, dpr, QSize(4, 2));
}

// The letters of the field groups by picture: a, b, c and the centre m.
constexpr char kGroupLetters[4] = {'a', 'b', 'c', 'm'};

QStringList Entries(std::initializer_list<Txt> entries) {
    QStringList items;
    for (const Txt entry : entries)
        items << Q(LangText(entry));
    return items;
}

void Write(QLineEdit* edit, const std::optional<std::string>& text) {
    // No value means that the field keeps its text; a value that is an empty string clears the
    // field.
    if (text) WriteFieldText(edit, Q(*text));
}

// What the writes put into field number `field` of their object (see
// kPleFieldCount), in the order of FieldEdit.
const std::optional<std::string>& WriteOf(const PleObjectWrites& w, int field) {
    // The vector fields come first, three to a group: field 5 is group 1, component 2, the z of b.
    // The coefficients and the radius follow. The reference points into w, so it must not outlive
    // it.
    if (field < kPleCoefficientField) return VectorGroup(w, field / 3)[field % 3];
    if (field < kPleRadiusField) return w.k[field - kPleCoefficientField];
    return w.r;
}

// Whether the writes rewrite any field.
bool Rewrites(const PleObjectWrites& w) {
    for (int field = 0; field < kPleFieldCount; ++field)
        if (WriteOf(w, field)) return true;
    return false;
}

} // namespace

GeometryPage::GeometryPage(AppState& state, UiServices& ui, std::function<bool()> startupDone,
                           QWidget* parent)
    : CalcPage(parent), state_(state), ui_(ui), startupDone_(std::move(startupDone)),
      stretch_(this, kColumnLeft[0], kColumnLeft[1] + kColumnWidth) {
    setObjectName(QStringLiteral("TabSheet2"));

    for (int object = 0; object < 2; ++object)
        BuildObject(object, kColumnLeft[object]);

    // Only one of the two form groups is ever visible; they share a place.
    PLE_PaPu_RadioGroup = new RadioGroup(QStringLiteral("PLE_PaPu_RadioGroup"), this);
    PLE_PPNK_RadioGroup = new RadioGroup(QStringLiteral("PLE_PPNK_RadioGroup"), this);
    for (RadioGroup* group : {PLE_PaPu_RadioGroup, PLE_PPNK_RadioGroup})
        group->setGeometry(kRadioRect);
    connect(PLE_PaPu_RadioGroup, &RadioGroup::Clicked, this,
            &GeometryPage::PLE_PaPu_RadioGroupClick);
    connect(PLE_PPNK_RadioGroup, &RadioGroup::Clicked, this,
            &GeometryPage::PLE_PPNK_RadioGroupClick);

    // PLE_Calc_Button is texted by TextInit.
    PLE_Calc_Button = Named(new QPushButton(this), "PLE_Calc_Button", kCalcRect);
    PLE_Clear_Button =
        Named(new QPushButton(QStringLiteral("C"), this), "PLE_Clear_Button", kClearRect);
    connect(PLE_Calc_Button, &QPushButton::clicked, this, &GeometryPage::PLE_Calc_ButtonClick);
    connect(PLE_Clear_Button, &QPushButton::clicked, this, &GeometryPage::PLE_Clear_ButtonClick);

    PLE_Memo = Named(new ReportMemo(this), "PLE_Memo");
    PLE_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PLE_Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PLE_Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PLE_Memo->setGeometry(kMemoRect);

    // Connected only after the fields have their first texts, so the "0" and "1" written while
    // building set no changed flag and send no ObjectsChanged.
    for (int object = 0; object < 2; ++object)
        ConnectFlags(object);
    DrawPictures();

    const GeometryPageState& g = state_.geometry;
    // The layout comes from the stored type codes, not from the selectors, which have no entries
    // until TextInit fills them.
    ApplyLayout(SetPLELayout(PleObjectOfCode(g.objects[0].typeCode),
                             PleObjectOfCode(g.objects[1].typeCode), g.CurFormIndex));
    for (int object = 0; object < 2; ++object)
        ShowFormPicture(object, g.objects[object].typeCode);

    // Enter in any field of the two objects calculates.
    for (const ObjectControls& o : objects_) {
        ClickOnEnter(PLE_Calc_Button, {o.type, o.radius});
        for (const auto& group : o.vectors)
            ClickOnEnter(PLE_Calc_Button, group);
        ClickOnEnter(PLE_Calc_Button, o.coefficients);
    }
    // The two objects share the page's width; the report grows by itself.
    stretch_.TakeChildren({PLE_Memo});
    ChainKeyboard();
}

// Each object from its type to its last field, then the buttons and the report.
void GeometryPage::ChainKeyboard() {
    QList<QWidget*> chain;
    for (int object = 0; object < 2; ++object) {
        const ObjectControls& o = objects_[object];
        chain << o.type;
        // The loop stops before the radius, the last field number, so that the quantity selector
        // can come ahead of it in the tab order.
        for (int field = 0; field < kPleRadiusField; ++field)
            chain << FieldEdit(object, field);
        chain << o.quantity << o.radius;
    }
    chain << PLE_Calc_Button << PLE_Clear_Button << PLE_Memo;
    ChainTabOrder(chain);
}

// The order matches the numbering of FieldAt: entry n of this list is FieldAt(n), all fields of
// the first object before those of the second.
QList<QLineEdit*> GeometryPage::Fields() const {
    QList<QLineEdit*> fields;
    for (int object = 0; object < 2; ++object)
        for (int field = 0; field < kPleFieldCount; ++field)
            fields << FieldEdit(object, field);
    return fields;
}

QLineEdit* GeometryPage::FieldAt(int number) const {
    // A number out of range gives null, which the caller must expect; FieldEdit itself checks
    // nothing. Numbers from kPleFieldCount on belong to the second object.
    if (number < 0 || number >= 2 * kPleFieldCount) return nullptr;
    return FieldEdit(number / kPleFieldCount, number % kPleFieldCount);
}

// The slots, types and forms; the report and its options are no undoable
// action's. Put back, the selectors, the layout and the pictures follow.
std::function<void()> GeometryPage::DataSnapshot() {
    // The state is copied now and held by the returned function, so later changes do not reach it.
    // That function also holds the page's pointer and must not run after the page is gone.
    const GeometryPageState saved = state_.geometry;
    return [this, saved] {
        GeometryPageState& g = state_.geometry;
        std::copy(std::begin(saved.PLE_FormIndex), std::end(saved.PLE_FormIndex),
                  std::begin(g.PLE_FormIndex));
        g.CurFormIndex = saved.CurFormIndex;
        g.objects = saved.objects;
        // The state is put back before this point, because the selectors, the layout and the
        // pictures below are all derived from it. The field texts are not written here.
        ShowObjectNames();
        SetFormRadioIndices({g.PLE_FormIndex[0], g.PLE_FormIndex[1]});
        ApplyLayout(SetPLELayout(PleObjectOfCode(g.objects[0].typeCode),
                                 PleObjectOfCode(g.objects[1].typeCode), g.CurFormIndex));
        for (int object = 0; object < 2; ++object) {
            ShowFormPicture(object, g.objects[object].typeCode);
            const QSignalBlocker quiet(objects_[object].quantity);
            objects_[object].quantity->setCurrentIndex(g.objects[object].kugIndex);
        }
        emit ObjectsChanged();
    };
}

void GeometryPage::BuildObject(int object, int left) {
    ObjectControls& o = objects_[object];

    // A plain drop-down list: it always names one of the four objects.
    o.type = Named(new QComboBox(this), Name("PLE_L", object, "_ComboBox"));
    o.type->setGeometry(left, kTypeTop, kTypeWidth, 22);
    // This signal also comes when the program sets the index, so code that fills or sets the
    // selector has to block it, as ShowObjectType and TextInit do.
    connect(o.type, &QComboBox::currentIndexChanged, this,
            object == 0 ? &GeometryPage::PLE_L1_ComboBoxChange
                        : &GeometryPage::PLE_L2_ComboBoxChange);

    o.form =
        Named(new QLabel(this), Name("PLE_Form", object, "_Image"), kFormRect.translated(left, 0));
    o.form->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    o.form->setAlignment(Qt::AlignCenter);

    const char* const stems[3] = {"PLE_a", "PLE_b", "PLE_c"};
    const char* const axes[3] = {"x_Edit", "y_Edit", "z_Edit"};
    for (int g = 0; g < 3; ++g) {
        const QRect letter(left, kRowTop[g], kLetterWidth, kRowHeight);
        o.vectorImages[g] = Named(new QLabel(this), Name(stems[g], object, "_Image"), letter);
        o.vectorImages[g]->setProperty(kPictureIndexProperty, g);
        for (int j = 0; j < 3; ++j) {
            o.vectors[g][j] =
                Named(new QLineEdit(QStringLiteral("0"), this), Name(stems[g], object, axes[j]),
                      QRect(left + kVectorEditLeft + j * kVectorEditStep, kRowTop[g],
                            kVectorEditWidth, kRowHeight));
        }
    }

    // The coefficients a, b / c, d in two rows over the rows of a and b,
    // captioned with their letter and the object's digit (a1 ... d2).
    const char* const coefficientStems[4] = {"PLE_a", "PLE_b", "PLE_c", "PLE_d"};
    for (int k = 0; k < 4; ++k) {
        // The remainder picks the column and the quotient the row: c (k = 2) stands at the left in
        // the second row, d (k = 3) 132 to its right. The places overlap the vector edits, and
        // ApplyLayout decides which of them are visible.
        const int x = left + (k % 2) * kCoefficientStep;
        const int y = kRowTop[k / 2];
        const QString caption = QChar('a' + k) + QString::number(object + 1);
        auto* label = Named(new QLabel(caption, this), Name(coefficientStems[k], object, "_Label"),
                            QRect(x, y, kCoefficientLabelWidth, kRowHeight));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        o.coefficientLabels[k] = label;
        o.coefficients[k] = Named(
            new QLineEdit(QStringLiteral("0"), this), Name(coefficientStems[k], object, "_Edit"),
            QRect(x + kCoefficientLabelWidth + 2, y, kCoefficientEditWidth, kRowHeight));
    }

    // The sphere: the centre in the edits of a, the quantity below.
    const QRect centre(left, kRowTop[0], kLetterWidth, kRowHeight);
    // The letter m has the same place as the letter of a; ApplyLayout shows and hides the two by
    // separate flags.
    o.centreImage = Named(new QLabel(this), Name("PLE_m", object, "_Image"), centre);
    o.centreImage->setProperty(kPictureIndexProperty, 0);
    o.quantity = Named(new QComboBox(this), Name("PLE_Kug", object, "_ComboBox"),
                       QRect(left, kRowTop[1], kQuantityWidth, 22));
    // A combo box has no signal for getting the focus, so eventFilter watches for it and calls the
    // enter handler.
    o.quantity->installEventFilter(this);
    // Unlike currentIndexChanged, activated comes only from a choice by the user, even of the
    // entry already shown. Setting the index in TextInit or after an undo therefore does not run
    // the handler.
    connect(o.quantity, &QComboBox::activated, this,
            object == 0 ? &GeometryPage::PLE_Kug1_ComboBoxChange
                        : &GeometryPage::PLE_Kug2_ComboBoxChange);
    o.radius = Named(new QLineEdit(this), Name("PLE_r", object, "_Edit"),
                     QRect(left + kRadiusLeft, kRowTop[1], kColumnWidth - kRadiusLeft, kRowHeight));
    WriteFieldText(o.radius, QStringLiteral("1"));
}

void GeometryPage::ConnectFlags(int object) {
    for (int field = 0; field < kPleFieldCount; ++field) {
        // Object and field are captured by value, as the loop's variables are gone when the signal
        // comes. ObjectsChanged is sent during the start-up too; only the changed flag waits for
        // its end.
        connect(FieldEdit(object, field), &QLineEdit::textChanged, this, [this, object, field] {
            // The start-up's own writing is no change: its end sets every
            // flag (ShowTypedTexts).
            if (startupDone_())
                PleFieldChanged(state_.geometry, object, field,
                                S(FieldEdit(object, field)->text()));
            emit ObjectsChanged();
        });
    }
}

// The same numbering as in WriteOf. WriteFields pairs the two by number, so a change of the order
// here must be made there as well, or texts land in the wrong fields.
QLineEdit* GeometryPage::FieldEdit(int object, int field) const {
    const ObjectControls& o = objects_[object];
    if (field < kPleCoefficientField) return o.vectors[field / 3][field % 3];
    if (field < kPleRadiusField) return o.coefficients[field - kPleCoefficientField];
    return o.radius;
}

std::string GeometryPage::TypeText(int object) const {
    return S(objects_[object].type->currentText());
}

int GeometryPage::Precision() const {
    return state_.format.CalcPrecision;
}

AngleUnit GeometryPage::Unit() const {
    return state_.format.angleUnit;
}

// Collects the texts of all fields, hidden ones included, so the page logic gets the same complete
// set whatever types and forms are selected. The quantity goes along as the text shown, not as an
// index.
PleEditTexts GeometryPage::EditTexts() const {
    PleEditTexts t;
    for (int object = 0; object < 2; ++object) {
        const ObjectControls& o = objects_[object];
        PleObjectTexts& texts = t[object];
        for (int v = 0; v < 3; ++v)
            for (int j = 0; j < 3; ++j)
                VectorGroup(texts, v)[j] = S(o.vectors[v][j]->text());
        for (int k = 0; k < 4; ++k)
            texts.k[k] = S(o.coefficients[k]->text());
        texts.r = S(o.radius->text());
        texts.kug = S(o.quantity->currentText());
    }
    return t;
}

void GeometryPage::ApplyWrites(const PleEditWrites& w) {
    {
        // One ObjectsChanged for all the fields, not one per field: the view
        // is built once, never from a half-written form.
        const QSignalBlocker quiet(this);
        // Only the page's own signals are blocked. The fields still report their new texts, so the
        // handlers of ConnectFlags run and the changed flags follow the written texts. The block
        // must end before the emit below, or nobody would hear it.
        WriteFields(w);
    }
    emit ObjectsChanged();
}

void GeometryPage::WriteFields(const PleEditWrites& w) {
    for (int object = 0; object < 2; ++object)
        for (int field = 0; field < kPleFieldCount; ++field)
            Write(FieldEdit(object, field), WriteOf(w[object], field));
}

void GeometryPage::ApplyLayout(const PleLayout& layout) {
    for (int object = 0; object < 2; ++object) {
        const PleObjectLayout& l = layout.object[object];
        const ObjectControls& o = objects_[object];
        // The edits and the letter of a have separate flags, because a sphere uses the edits of a
        // for its centre but shows the letter m beside them.
        const bool shown[3] = {l.aEdits, l.b, l.c};
        for (int v = 0; v < 3; ++v)
            for (QLineEdit* edit : o.vectors[v])
                edit->setVisible(shown[v]);
        o.vectorImages[0]->setVisible(l.aImage);
        o.vectorImages[1]->setVisible(l.b);
        o.vectorImages[2]->setVisible(l.c);
        for (int k = 0; k < 4; ++k) {
            o.coefficients[k]->setVisible(l.coefficients);
            o.coefficientLabels[k]->setVisible(l.coefficients);
            // The normal form's coefficients are shown, not typed: legible and copyable.
            o.coefficients[k]->setReadOnly(!layout.coefficientsEnabled);
        }
        o.quantity->setVisible(l.sphere);
        o.centreImage->setVisible(l.sphere);
        o.radius->setVisible(l.sphere);
    }
    PLE_PPNK_RadioGroup->setVisible(layout.ppnkVisible);
    PLE_PaPu_RadioGroup->setVisible(layout.papuVisible);
}

void GeometryPage::ShowFormPicture(int object, int code) {
    QLabel* image = objects_[object].form;
    // The picture is 4 smaller than the label in both directions, which leaves room for the
    // label's frame: 158 by 34 gives 154 by 30. SetPicture gets the code as well, so that
    // DrawPictures can draw the same formula again.
    SetPicture(image, code,
               FormPicture(code, image->size() - QSize(4, 4), palette().color(QPalette::WindowText),
                           devicePixelRatioF()));
}

// The letters of the field groups and the form formulas, in the palette's
// colours at the screen's scale.
void GeometryPage::DrawPictures() {
    const qreal dpr = devicePixelRatioF();
    const QColor text = palette().color(QPalette::WindowText);
    for (int object = 0; object < 2; ++object) {
        ObjectControls& o = objects_[object];
        // The order must match kGroupLetters, since the same index picks the label and its letter;
        // index 3 is the centre m.
        QLabel* const letters[4] = {o.vectorImages[0], o.vectorImages[1], o.vectorImages[2],
                                    o.centreImage};
        for (int i = 0; i < 4; ++i)
            letters[i]->setPixmap(
                VectorLetterPicture(QChar(kGroupLetters[i]), letters[i]->size(), text, dpr));
        const QVariant shown = o.form->property(kPictureIndexProperty);
        // A form label has no picture index until its first formula is shown. In the constructor's
        // call this skips the formulas, and ShowFormPicture draws them afterwards.
        if (shown.isValid()) ShowFormPicture(object, shown.toInt());
    }
}

void GeometryPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Not before the page is built.
    if (PLE_Memo == nullptr) return;
    // A pixmap keeps the ink and the scale it was drawn with, so it does not follow a new palette
    // by itself.
    if (RedrawsPictures(event)) DrawPictures();
}

void GeometryPage::ShowObjectType(int object) {
    // The program's own choice is no change of the user's.
    QComboBox* combo = objects_[object].type;
    const QSignalBlocker blocker(combo);
    const PleObject type = PleObjectOfCode(state_.geometry.objects[object].typeCode);
    // The type's number is used as the item index, so this relies on TextInit adding the items in
    // the order of PleObject. Before the items exist the call selects nothing.
    combo->setCurrentIndex(static_cast<int>(type));
}

void GeometryPage::ApplySelectorChange(int object, const PleSelectorChange& change) {
    if (change.formItem) {
        // Both groups take the index, the hidden one too, so whichever group the layout below
        // brings up shows the same form.
        PLE_PaPu_RadioGroup->SetItemIndex(*change.formItem);
        PLE_PPNK_RadioGroup->SetItemIndex(*change.formItem);
    }
    if (change.layout) ApplyLayout(*change.layout);
    // Only this object's entry is filled; the other one holds no values, so WriteFields leaves its
    // fields as they are.
    PleEditWrites writes;
    writes[object] = change.writes;
    {
        const QSignalBlocker quiet(this); // the caller tells ObjectsChanged once
        WriteFields(writes);
    }
    ShowFormPicture(object, change.picture);
}

void GeometryPage::PLE_L_ComboBoxChange(int object) {
    // A plane that comes to the normal form has its fields rewritten.
    const bool done = RunUndoable(ui_, [&] {
        // The selectors already show the new choice, so their texts give the types wanted, while
        // the state still has the type in force. That is why a failure can be repaired from the
        // state below.
        const PleSelectorChange change =
            PleTypeSelectorChange(state_.geometry, object, TypeText(0), TypeText(1), Precision());
        ApplySelectorChange(object, change);
        // Tells RunUndoable whether any field text was replaced; a change of type that leaves
        // every field alone answers false.
        return Rewrites(change.writes);
    });
    // The type could not be changed: the selector names the type in force.
    if (!done) ShowObjectType(object);
    emit ObjectsChanged();
}

void GeometryPage::PLE_PaPu_RadioGroupClick() {
    FormRadioGroupClick(0);
}

void GeometryPage::FormRadioGroupClick(int group) {
    GeometryPageState& g = state_.geometry;
    RadioGroup* radio = group == 0 ? PLE_PaPu_RadioGroup : PLE_PPNK_RadioGroup;
    // A change of form shows the values anew: it can be taken back.
    const UndoStep before = Snapshot();
    std::array<PleSelectorChange, 2> changes;
    const bool read = RunReading(ui_, [&] {
        // At this point the fields still hold the texts of the old form. They are read first; only
        // then do both objects get their new layout, and ShowValues writes the values into it.
        changes = PleFormRadioClick(g, EditTexts(), group, radio->ItemIndex(), TypeText(0),
                                    TypeText(1), startupDone_(), Precision(), Unit());
    });
    if (!read) {
        // A field that could not be read keeps the old form: the group must
        // not claim the new one.
        radio->SetItemIndex(g.PLE_FormIndex[group]);
        return;
    }
    for (int object = 0; object < 2; ++object)
        ApplySelectorChange(object, changes[object]);
    ShowValues();
    // StartupAfterTexts runs this handler without a click; that pass is no action of the user's
    // and must not become an undo step.
    if (startupDone_()) KeepForUndo(before);
    emit ObjectsChanged();
}

bool GeometryPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Returning from the drop-down list or from another window is no entering.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == objects_[0].quantity) PLE_Kug1_ComboBoxEnter();
            if (watched == objects_[1].quantity) PLE_Kug2_ComboBoxEnter();
        }
    }
    // The filter only listens: the base class answers false, so the combo box still gets its focus
    // event.
    return QWidget::eventFilter(watched, event);
}

void GeometryPage::PLE_Kug_ComboBoxEnter(int object) {
    const ObjectControls& o = objects_[object];
    RunReading(ui_, [&] {
        // On entering, the radius text still belongs to the quantity shown. Both are handed over
        // together now, because after a new choice the selector would name a different quantity
        // from the one the text was typed for.
        PleKugEnter(state_.geometry, object, S(o.quantity->currentText()), S(o.radius->text()));
    });
}

void GeometryPage::PLE_Kug_ComboBoxChange(int object, int index) {
    const GeometryPageState& g = state_.geometry;
    const ObjectControls& o = objects_[object];
    const bool done = RunHandler(ui_, this, [&] {
        const std::string text = PleKugChange(state_.geometry, object, index, Precision());
        // The edit shows the stored radius: its writing is no change.
        const QSignalBlocker blocker(o.radius);
        WriteFieldText(o.radius, Q(text));
    });
    // The quantity could not be shown: the edit still holds the stored one.
    if (!done) o.quantity->setCurrentIndex(g.objects[object].kugIndex);
    emit ObjectsChanged();
}

void GeometryPage::PLE_Calc_ButtonClick() {
    // The report of the last calculation no longer belongs to the inputs
    // after one that failed.
    RunCalculation(ui_, {PLE_Memo}, [this] {
        // Counted before the calculation runs, so one that fails is counted as well.
        CountCalculation(state_.main);
        // A failed calculation leaves the report as it was.
        PLECalculate(state_.geometry, EditTexts(), startupDone_(), Precision(), Unit(),
                     ExactModeOf(state_));
        PLE_Memo->Show(state_.geometry.report);
    });
    // Sent after a failed calculation too, since it stands outside the guarded part.
    emit ObjectsChanged();
}

void GeometryPage::PLE_Clear_ButtonClick() {
    RunUndoable(ui_, [this] {
        ApplyWrites(ClearPLEValues(state_.geometry));
        // Clearing always answers true, without comparing the fields, unlike the type selector,
        // which looks for rewritten ones.
        return true;
    });
}

// Fills every field from the state, hidden ones included. The writes are not blocked, so each text
// that differs runs its change handler: once the start-up is done, a call would set the changed
// flags and send ObjectsChanged field by field.
void GeometryPage::ShowStoredValues() {
    const int precision = Precision();
    for (int object = 0; object < 2; ++object) {
        const ObjectControls& o = objects_[object];
        // The quantity selector shows the settled index once TextInit fills it.
        WriteFieldText(o.radius, Q(SphereShownQuantity(state_.geometry, object, precision).text));
        const PleObjectState& stored = state_.geometry.objects[object];
        for (int v = 0; v < 3; ++v) {
            const std::array<std::string, 3> texts =
                VektorInputTexts(VectorGroup(stored, v).value, precision);
            for (int j = 0; j < 3; ++j)
                WriteFieldText(o.vectors[v][j], Q(texts[j]));
        }
        for (int k = 0; k < 4; ++k)
            WriteFieldText(o.coefficients[k], Q(ValueInputText(stored.k[k].value, precision)));
    }
}

void GeometryPage::ShowObjectNames() {
    for (int object = 0; object < 2; ++object)
        ShowObjectType(object);
}

void GeometryPage::TextInit() {
    const GeometryPageState& g = state_.geometry;
    // Until the first texting the groups have no items.
    const bool retexting = !PLE_PaPu_RadioGroup->Items().isEmpty();
    // Read before SetItems replaces the entries. The stored indices are set first; on a later
    // change of language the indices shown before win, so the user's selection stays.
    const std::array<int, 2> shown = FormRadioIndices();
    PLE_PaPu_RadioGroup->SetItems(Entries({Txt::ParameterForm, Txt::PointForm}));
    PLE_PaPu_RadioGroup->SetItemIndex(g.PLE_FormIndex[0]);
    PLE_PPNK_RadioGroup->SetItems(
        Entries({Txt::ParameterForm, Txt::PointForm, Txt::NormalForm, Txt::CoordinateForm}));
    PLE_PPNK_RadioGroup->SetItemIndex(g.PLE_FormIndex[1]);
    if (retexting) SetFormRadioIndices(shown);

    // The items in the order of PleObject; each selector names its object's type.
    for (int object = 0; object < 2; ++object) {
        QComboBox* type = objects_[object].type;
        {
            const QSignalBlocker blocker(type);
            // Clearing a filled selector moves its index to -1, and the first new item moves it to
            // 0. Unblocked, both steps would reach PLE_L_ComboBoxChange as if the user had chosen
            // another type.
            type->clear();
            type->addItems(
                Entries({Txt::PointItem, Txt::LineItem, Txt::PlaneItem, Txt::SphereItem}));
        }
        ShowObjectType(object);
    }

    const std::initializer_list<Txt> quantityEntries[2] = {
        {Txt::Radius1, Txt::Volume1, Txt::Surface1}, {Txt::Radius2, Txt::Volume2, Txt::Surface2}};
    for (int object = 0; object < 2; ++object) {
        QComboBox* quantity = objects_[object].quantity;
        const QSignalBlocker blocker(quantity);
        // Read before the list is cleared. An empty selector has index -1 and then takes the
        // stored index; a filled one showing entry 2 shows entry 2 again in the new language.
        const int index = quantity->currentIndex();
        quantity->clear();
        quantity->addItems(Entries(quantityEntries[object]));
        const int stored = g.objects[object].kugIndex;
        quantity->setCurrentIndex(index >= 0 ? index : stored);
    }

    PLE_Calc_Button->setText(Q(LangText(Txt::Calculate)));
}

void GeometryPage::ShowValues() {
    RunHandler(ui_, this, [this] {
        const GeometryPageState& g = state_.geometry;
        // The type codes come from the state, so the values fit the types in force. ApplyWrites
        // sends a single ObjectsChanged, and the changed flags follow the fields' own signals.
        ApplyWrites(ShowPLEValues(g, g.objects[0].typeCode, g.objects[1].typeCode, Precision()));
    });
}

void GeometryPage::ShowTypedTexts() {
    // Written quietly, so neither the changed flags nor the view react to single fields; the one
    // ObjectsChanged at the end covers them all. Fields without a typed text keep what ShowValues
    // gave them.
    const PleEditWrites w = PleStartTypedTexts(state_.geometry);
    for (int object = 0; object < 2; ++object)
        for (int field = 0; field < kPleFieldCount; ++field)
            if (const std::optional<std::string>& text = WriteOf(w[object], field))
                WriteQuietly(FieldEdit(object, field), Q(*text));
    emit ObjectsChanged();
}

void GeometryPage::StartupAfterTexts() {
    // The order matters: the form is applied as if clicked, then the values are shown, and the
    // typed texts come last because ShowValues could overwrite them. The click handler returns
    // early if a field cannot be read, so ShowValues is called here in any case.
    PLE_PaPu_RadioGroupClick();
    ShowValues();
    ShowTypedTexts();
}

std::vector<std::string> GeometryPage::TextLines() const {
    // The lines come from the stored report, not from the memo, so line breaks made by its word
    // wrap do not appear in them.
    return state_.geometry.report.lines;
}

void GeometryPage::ReadInputsFirst() {
    PleKeepPendingTexts(state_.geometry, EditTexts());
    ReadSphereInputs();
}

void GeometryPage::ReadSphereInputs() {
    // The sphere code is passed for both objects whatever their selected types are, so this
    // reading does not depend on the type selectors.
    ReadPLEValues(state_.geometry, EditTexts(), kPleSphereCode, kPleSphereCode, startupDone_(),
                  Unit());
}

std::optional<ViewScene> GeometryPage::CurrentViewScene() const {
    // Built from the texts now in the fields, not from the last calculation, so the view can
    // follow typing. The result may be empty, and the caller must check it.
    return PleViewScene(state_.geometry, EditTexts(), startupDone_(), Unit());
}

std::function<void()> GeometryPage::AngleUnitChange(AngleUnit, AngleUnit) {
    // Nothing happens until the returned function is called; the field texts are read at that
    // moment, not now. Neither unit is used.
    return [this] { PleAngleUnitChanged(state_.geometry, EditTexts()); };
}

void GeometryPage::ShowHistory() {
    PLE_Memo->Show(state_.geometry.report);
}

QFont GeometryPage::PrintFont() const {
    return PLE_Memo->font();
}

QRect GeometryPage::InputArea() const {
    // In screen coordinates: the page's full width from its top down to the report, 232 high at
    // the design size.
    return QRect(mapToGlobal(QPoint(0, 0)), QSize(width(), PLE_Memo->y()));
}

std::array<int, 2> GeometryPage::FormRadioIndices() const {
    // Index 0 is the group of two forms and index 1 the group of four, the same order as in
    // PLE_FormIndex and SetFormRadioIndices.
    return {PLE_PaPu_RadioGroup->ItemIndex(), PLE_PPNK_RadioGroup->ItemIndex()};
}

void GeometryPage::SetFormRadioIndices(const std::array<int, 2>& indices) {
    PLE_PaPu_RadioGroup->SetItemIndex(indices[0]);
    PLE_PPNK_RadioGroup->SetItemIndex(indices[1]);
}

void GeometryPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize may come before the constructor has made the report, and there is nothing to place
    // yet.
    if (PLE_Memo == nullptr) return;
    stretch_.Apply();
    // The report is placed from its design rectangle, not from its present size, so repeated
    // resizing does not add up. It was named to TakeChildren in the constructor because this line
    // alone sets its size.
    GrowWithPage(PLE_Memo, kMemoRect, kMargin, Qt::Horizontal | Qt::Vertical);
}
