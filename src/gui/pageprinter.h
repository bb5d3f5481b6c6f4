// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "gui/printedtext.h"

class QWidget;
class UiServices;

// Printing a page's text from the main window: the printer that the print,
// setup and preview dialogs share, and a progress dialog for a long job,
// whose cancel leaves nothing printed and no file written.
class PagePrinter {
public:
    explicit PagePrinter(UiServices& ui);
    ~PagePrinter();
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

    // The print dialog, then the job; an error is shown in the error box.
    void Print(QWidget* parent, const PrintedText& text);
    // The preview of what Print prints, in a modal window of its own
    // (PrintPreview_Dialog), from which it can be printed.
    void Preview(QWidget* parent, const PrintedText& text);
    // The printer setup dialog.
    void Setup(QWidget* parent);

private:
    QPrinter& Printer();

    UiServices& ui_;
    std::unique_ptr<QPrinter> printer_; // made when first used
};

// Runs one job of text on printer with a progress dialog over parent; an
// error is shown in the error box, a cancel ends it without a word.
void PrintWithProgress(UiServices& ui, QWidget* parent, QPrinter& printer, const PrintedText& text);
