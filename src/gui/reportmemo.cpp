// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/reportmemo.h"

#include <QScrollBar>
#include <QTextCursor>

#include "gui/qtext.h"

ReportMemo::ReportMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // The program's own appending is nothing to undo, and its history would grow.
    setUndoRedoEnabled(false);
}

void ReportMemo::Show(const ReportLines& report) {
    const std::vector<std::string>& lines = report.lines;
    if (report.clears != clears_ || lines.size() < shown_) {
        clear();
        shown_ = 0;
        clears_ = report.clears;
    }
    if (shown_ == lines.size()) return;
    // One insertion for all new lines; each becomes a paragraph of its own.
    QString text;
    for (std::size_t i = shown_; i < lines.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += Q(lines[i]);
    }
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    shown_ = lines.size();
    // Like adding lines, the memo shows its end.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
