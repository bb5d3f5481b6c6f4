// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <cstddef>

#include "pages/reportlines.h"

// The memo of a page's report (PLE_Memo; Matrix_Memo likewise): shows the
// lines that the page state keeps (pages/reportlines.h). Show appends only
// the lines it has not shown yet, or starts again after the report was
// cleared; the text is never read back, so a calculation costs the same
// however long the report has grown. Read only: what it shows is what is
// saved and printed.
class ReportMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReportMemo(QWidget* parent = nullptr);

    // Brings the memo up to the report's lines and shows their end.
    void Show(const ReportLines& report);

private:
    std::size_t shown_ = 0; // lines of the report in the memo
    int clears_ = 0;        // the report's clearings the memo has followed
};
