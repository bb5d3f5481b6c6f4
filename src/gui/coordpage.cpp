// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/coordpage.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "gui/coordpictures.h"
#include "gui/enterclick.h"
#include "gui/fieldcommands.h"
#include "gui/fieldtext.h"
#include "gui/handlerguard.h"
#include "gui/named.h"
#include "gui/paintedimage.h"
#include "gui/qtext.h"
#include "gui/radiogroup.h"
#include "gui/taborder.h"
#include "pages/copytext.h"
#include "shell/appstate.h"
#include "shell/counter.h"
#include "shell/options.h"
#include "text/alltext.h"

namespace {

// One row per system: its button, then three captions and fields.
constexpr int kRowTop[3] = {12, 46, 80};
constexpr int kButtonLeft = 8;
constexpr int kButtonWidth = 172;
constexpr int kButtonHeight = 25;
constexpr int kCaptionLeft = 188;
constexpr int kCaptionWidth = 16;
constexpr int kEditLeft = 206;
constexpr int kEditWidth = 92;
constexpr int kEditHeight = 21;
// A caption and its field take 110 pixels, from 188 to 206 + 92 = 298, so a step of 114 leaves 4
// before the next caption at 302. Widening the field means widening the step too.
constexpr int kColumnStep = 114;
// Below the rows: the sphere sketch over the convention, the cylinder beside.
constexpr int kBevelTop = 116;
constexpr QRect kSphereRect(8, 126, 256, 224);
constexpr QRect kConventionRect(8, 356, 256, 56);
// Ends level with the convention box on the left: 126 + 286 = 356 + 56 = 412.
constexpr QRect kCylinderRect(272, 126, 256, 286);

// Field names by position (tab order).
constexpr const char* kEditNames[kKFieldCount] = {"KKarx_Edit", "KKary_Edit", "KKarz_Edit",
                                                  "KKugx_Edit", "KKugy_Edit", "KKugz_Edit",
                                                  "KZylx_Edit", "KZyly_Edit", "KZylz_Edit"};

// Positions run row by row, three to a row: position 7 is row 2, column 1, which gives x = 188 +
// 114 = 302 and y = 80 + 2 = 82. The 2 centres the 21 pixel high field on its 25 pixel high
// button.
QRect CaptionRect(int position) {
    return QRect(kCaptionLeft + kColumnStep * (position % 3), kRowTop[position / 3] + 2,
                 kCaptionWidth, kEditHeight);
}

} // namespace

CoordPage::CoordPage(AppState& state, UiServices& ui, QWidget* parent)
    : CalcPage(parent), state_(state), ui_(ui),
      stretch_(this, kCaptionLeft, kEditLeft + 2 * kColumnStep + kEditWidth) {
    setObjectName(QStringLiteral("K_TabSheet"));
    BuildSystems();
    BuildCaptions();
    BuildPictures();
    BuildConvention();
    ShowPictures();
    // The three columns of fields share the page's width.
    stretch_.TakeChildren();
    ChainKeyboard();
    OfferWholeGroups();
}

// The fields first, then the buttons and the convention.
void CoordPage::ChainKeyboard() {
    QList<QWidget*> chain;
    for (QLineEdit* field : edits_)
        chain << field;
    chain << kartesische_Koordinaten_Button << Kugelkoordinaten_Button << Zylinderkoordinaten_Button
          << KKugelZ_RadioGroup;
    ChainTabOrder(chain);
}

// Every field copies its system's point in full; a system's first field
// takes a pasted vector into its three fields.
void CoordPage::OfferWholeGroups() {
    for (int position = 0; position < kKFieldCount; ++position)
        OfferCopyInFull(edits_[position], [this, position] {
            RunReading(ui_, [&] {
                SetClipboardText(
                    K_CopyText(state_.coord, FieldTexts(), position, Precision(), Unit()));
            });
        });
    for (int system = 0; system < 3; ++system)
        OfferPasteInFull(edits_[3 * system], [this, system](const std::string& text) {
            return FillPasted(ui_,
                              {edits_[3 * system], edits_[3 * system + 1], edits_[3 * system + 2]},
                              PastedVector(text));
        });
}

QList<QLineEdit*> CoordPage::Fields() const {
    return QList<QLineEdit*>(edits_.begin(), edits_.end());
}

QLineEdit* CoordPage::FieldAt(int position) const {
    return position >= 0 && position < kKFieldCount ? edits_[position] : nullptr;
}

// The values, flags and the convention, with the group and picture.
std::function<void()> CoordPage::DataSnapshot() {
    const CoordPageState saved = state_.coord;
    return [this, saved] {
        state_.coord = saved;
        KKugelZ_RadioGroup->SetItemIndex(saved.KKugelZ_ItemIndex);
        ShowPictures();
    };
}

void CoordPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (KKugelZ_RadioGroup == nullptr) return;
    stretch_.Apply();
}

// The three buttons and the nine fields in tab order.
void CoordPage::BuildSystems() {
    const char* const buttonNames[3] = {"kartesische_Koordinaten_Button", "Kugelkoordinaten_Button",
                                        "Zylinderkoordinaten_Button"};
    QPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        // Texted by TextInit.
        buttons[i] = Named(new QPushButton(this), buttonNames[i],
                           QRect(kButtonLeft, kRowTop[i], kButtonWidth, kButtonHeight));
    }
    kartesische_Koordinaten_Button = buttons[0];
    Kugelkoordinaten_Button = buttons[1];
    Zylinderkoordinaten_Button = buttons[2];
    connect(kartesische_Koordinaten_Button, &QPushButton::clicked, this,
            &CoordPage::kartesische_Koordinaten_ButtonClick);
    connect(Kugelkoordinaten_Button, &QPushButton::clicked, this,
            &CoordPage::Kugelkoordinaten_ButtonClick);
    connect(Zylinderkoordinaten_Button, &QPushButton::clicked, this,
            &CoordPage::Zylinderkoordinaten_ButtonClick);

    for (int position = 0; position < kKFieldCount; ++position) {
        auto* edit = Named(new QLineEdit(QStringLiteral("0"), this), kEditNames[position],
                           QRect(kEditLeft + kColumnStep * (position % 3),
                                 kRowTop[position / 3] + 2, kEditWidth, kEditHeight));
        edits_[position] = edit;
        connect(edit, &QLineEdit::textChanged, this, [this, position] { K_EditChanged(position); });
    }
    // Enter converts from the system of the field.
    for (int i = 0; i < 3; ++i)
        ClickOnEnter(buttons[i], {edits_[3 * i], edits_[3 * i + 1], edits_[3 * i + 2]});
}

// The letters before the fields; the angles are pictures.
void CoordPage::BuildCaptions() {
    struct Letter {
        const char* name;
        const char* text;
        int position;
    };
    // Positions 4, 5 and 7 are left out here; they are the angles and get their symbols below.
    const Letter letters[] = {{"KKarx_Label", "x", 0}, {"KKary_Label", "y", 1},
                              {"KKarz_Label", "z", 2}, {"KKugx_Label", "r", 3},
                              {"KZylx_Label", "r", 6}, {"KZylz_Label", "z", 8}};
    for (const Letter& letter : letters) {
        auto* label = Named(new QLabel(QString::fromLatin1(letter.text), this), letter.name,
                            CaptionRect(letter.position));
        QFont italic = label->font();
        italic.setItalic(true);
        italic.setPixelSize(14);
        label->setFont(italic);
        label->setAlignment(Qt::AlignCenter);
    }

    // The painter keeps its own copy of the letter, because it is called long after this function
    // has returned.
    const auto symbol = [this](const char* name, char16_t letter, int position) {
        auto* image = new PaintedImage(
            QString::fromLatin1(name),
            [letter](QPainter& p, const QRectF& r, const QPalette& palette) {
                PaintCaptionSymbol(p, r, palette, QChar(letter));
            },
            this);
        image->setGeometry(CaptionRect(position));
        return image;
    };
    Image6 = symbol("Image6", kThetaSymbol, 4);
    KPhi_Image = symbol("KPhi_Image", kPhiSymbol, 5);
    Image7 = symbol("Image7", kPhiSymbol, 7);
}

// The sketches: theta from the z axis or from the xy plane (one place, one
// shown), and the cylinder.
void CoordPage::BuildPictures() {
    auto* bevel = Named(new QFrame(this), "K_Bevel");
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // QRect::right() is left + width - 1, here 527, so the + 1 gives a width of 520 and the line
    // ends on the cylinder picture's last pixel column.
    bevel->setGeometry(kButtonLeft, kBevelTop, kCylinderRect.right() - kButtonLeft + 1, 4);

    const auto sphere = [this](const char* name, ThetaFrom from) {
        auto* image = new PaintedImage(
            QString::fromLatin1(name),
            [from](QPainter& p, const QRectF& r, const QPalette& palette) {
                PaintSphereSketch(p, r, palette, from);
            },
            this);
        image->setGeometry(kSphereRect);
        return image;
    };
    KKugelZ_Image = sphere("KKugelZ_Image", ThetaFrom::kZAxis);
    KKugelXY_Image = sphere("KKugelXY_Image", ThetaFrom::kXYPlane);
    KZylinder_Image =
        new PaintedImage(QStringLiteral("KZylinder_Image"), PaintCylinderSketch, this);
    KZylinder_Image->setGeometry(kCylinderRect);
}

// The theta convention; its items come with the texts.
void CoordPage::BuildConvention() {
    KKugelZ_RadioGroup = new RadioGroup(QStringLiteral("KKugelZ_RadioGroup"), this);
    KKugelZ_RadioGroup->setGeometry(kConventionRect);
    connect(KKugelZ_RadioGroup, &RadioGroup::Clicked, this, &CoordPage::KKugelZ_RadioGroupClick);
}

int CoordPage::Precision() const {
    return state_.format.CalcPrecision;
}

ExactMode CoordPage::Exact() const {
    return ExactModeOf(state_);
}

AngleUnit CoordPage::Unit() const {
    return state_.format.angleUnit;
}

// Texts go out exactly as typed, indexed by the same positions that Write uses for the way back.
CoordFieldTexts CoordPage::FieldTexts() const {
    CoordFieldTexts t;
    for (int position = 0; position < kKFieldCount; ++position)
        t[position] = S(edits_[position]->text());
    return t;
}

void CoordPage::ShowPictures() {
    const CoordPictures pictures = K_Pictures(state_.coord);
    KKugelZ_Image->setVisible(pictures.sphereZShown);
    KKugelXY_Image->setVisible(pictures.sphereXYShown);
}

// The order of the two items matters: the item's index is what a click passes on and what is
// stored, so swapping them would swap the meaning of a stored convention.
void CoordPage::TextInit() {
    // The items are rebuilt; the selected one is the stored convention, which
    // the group always shows.
    KKugelZ_RadioGroup->SetItems(
        {Q(LangText(Txt::ThetaFromZAxis)), Q(LangText(Txt::ThetaFromXYPlane))});
    KKugelZ_RadioGroup->SetItemIndex(state_.coord.KKugelZ_ItemIndex);

    kartesische_Koordinaten_Button->setText(Q(LangText(Txt::CartesianButton)));
    Kugelkoordinaten_Button->setText(Q(LangText(Txt::SphericalButton)));
    Zylinderkoordinaten_Button->setText(Q(LangText(Txt::CylindricalButton)));
    kartesische_Koordinaten_Button->setToolTip(Q(LangText(Txt::CartesianHint)));
    Kugelkoordinaten_Button->setToolTip(Q(LangText(Txt::SphericalHint)));
    Zylinderkoordinaten_Button->setToolTip(Q(LangText(Txt::CylindricalHint)));
}

void CoordPage::K_EditChanged(int position) {
    K_FieldChanged(state_.coord, position, S(edits_[position]->text()));
}

void CoordPage::ShowStoredValues() {
    const CoordFieldTexts texts = K_ShowStored(state_.coord, Precision());
    // The logic has set the flags: the writing is no change.
    for (int position = 0; position < kKFieldCount; ++position)
        WriteQuietly(edits_[position], Q(texts[position]));
}

// After a conversion every flag is clear: the texts go in without change events.
void CoordPage::Write(const CoordWrite& write) {
    for (int position = 0; position < kKFieldCount; ++position) {
        QLineEdit* edit = edits_[position];
        const QSignalBlocker blocker(edit);
        WriteFieldText(edit, Q(write.texts[position]));
        edit->setToolTip(Q(write.hints[position]));
    }
    ShowExactNote(write.note);
}

std::function<void()> CoordPage::AngleUnitChange(AngleUnit from, AngleUnit to) {
    const CoordUnitWrite write =
        K_AngleUnitTexts(state_.coord, FieldTexts(), from, to, Precision(), Exact());
    return [this, write] {
        K_AngleUnitChanged(state_.coord, FieldTexts());
        // The angle fields' flags are clear: their new texts go in without change events.
        for (int position = 0; position < kKFieldCount; ++position) {
            QLineEdit* edit = edits_[position];
            const QSignalBlocker blocker(edit);
            if (write.texts[position]) WriteFieldText(edit, Q(*write.texts[position]));
            if (write.hints[position]) edit->setToolTip(Q(*write.hints[position]));
        }
    };
}

void CoordPage::Convert(CoordSystem from) {
    // The other two systems show the conversion; after a failed one they no
    // longer belong to the inputs.
    QList<QWidget*> results;
    for (int position = 0; position < kKFieldCount; ++position)
        if (position / 3 != static_cast<int>(from)) results << edits_[position];
    RunCalculation(ui_, results, [this, from] {
        CountCalculation(state_.main);
        Write(K_Convert(state_.coord, from, FieldTexts(), Precision(), Unit(), Exact()));
    });
}

void CoordPage::kartesische_Koordinaten_ButtonClick() {
    Convert(CoordSystem::kCartesian);
}

void CoordPage::Kugelkoordinaten_ButtonClick() {
    Convert(CoordSystem::kSpherical);
}

void CoordPage::Zylinderkoordinaten_ButtonClick() {
    Convert(CoordSystem::kCylindrical);
}

void CoordPage::KKugelZ_RadioGroupClick(int item) {
    // A change of convention rewrites the spherical fields: it can be taken back.
    RunUndoable(ui_, [this, item] {
        const std::optional<CoordWrite> write =
            K_ConventionChange(state_.coord, item, FieldTexts(), Precision(), Unit(), Exact());
        if (write) Write(*write);
        return write.has_value();
    });
    // A failed change keeps the old convention: the group and the picture
    // show the stored one.
    KKugelZ_RadioGroup->SetItemIndex(state_.coord.KKugelZ_ItemIndex);
    ShowPictures();
}
