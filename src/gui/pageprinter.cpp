// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pageprinter.h"

#include "gui/handlerguard.h"
#include "gui/qtext.h"
#include "gui/uiservices.h"
#include "text/alltext.h"

namespace {

// The preview's own printer and text, made before the dialog that uses them
// (a base class is built before the next).
struct PreviewSource {
    PreviewSource(const QPrinter& from, const PrintedText& shown)
        : previewPrinter(QPrinter::HighResolution), text(shown) {
        // The chosen printer and paper; no output file: the preview writes
        // none, and printing from it asks for one anew.
        previewPrinter.setPrinterName(from.printerName());
        previewPrinter.setPageLayout(from.pageLayout());
    }
    QPrinter previewPrinter;
    PrintedText text;
};

class PreviewDialog : private PreviewSource, public QPrintPreviewDialog {
public:
    PreviewDialog(UiServices& ui, const QPrinter& from, const PrintedText& text, QWidget* parent)
        : PreviewSource(from, text), QPrintPreviewDialog(&previewPrinter, parent) {
        setObjectName(QStringLiteral("PrintPreview_Dialog"));
        setWindowTitle(Q(LangText(Txt::PrintPreviewItem)) + QStringLiteral(" – ") +
                       PrintHeading(this->text));
        // The pages as they are shown, and printed from here.
        connect(this, &QPrintPreviewDialog::paintRequested, this, [this, &ui](QPrinter* target) {
            PrintWithProgress(ui, this, *target, this->text);
        });
    }
};

} // namespace

void PrintWithProgress(UiServices& ui, QWidget* parent, QPrinter& printer,
                       const PrintedText& text) {
    const int total = static_cast<int>(text.lines.size());
    RunHandler(ui, parent, [&] {
        const std::unique_ptr<JobProgress> progress =
            ui.StartProgress(parent, Q(LangText(Txt::PrintProgressLabel)), total);
        try {
            PrintText(printer, text, progress.get());
        } catch (const PrintCancelled&) {
            // The user's own choice: nothing to tell.
        }
    });
}

PagePrinter::PagePrinter(UiServices& ui) : ui_(ui) {}

PagePrinter::~PagePrinter() = default;

QPrinter& PagePrinter::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void PagePrinter::Print(QWidget* parent, const PrintedText& text) {
    if (!ui_.AskPrint(parent, Printer())) return;
    PrintWithProgress(ui_, parent, Printer(), text);
}

void PagePrinter::Preview(QWidget* parent, const PrintedText& text) {
    ui_.ShowModal(new PreviewDialog(ui_, Printer(), text, parent), nullptr);
}

void PagePrinter::Setup(QWidget* parent) {
    ui_.AskPrinterSetup(parent, Printer());
}
