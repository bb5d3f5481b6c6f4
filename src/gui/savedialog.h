// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "gui/uiservices.h"
#include "text/textnames.h"

class QWidget;
struct FilesState;

// The save dialog of the main window and of the 3-D view: a file name
// proposed per page in the current language, file type filters, and the
// folder of the last saved file.

// What is saved, which chooses the filters: a page's text (text files, all
// files) or the view's picture (PNG, SVG).
enum class SavedFile { Text, Picture };

// The folder the dialog starts in: lastFolder while it is an existing
// folder (an absolute path), else the user's documents folder when it
// exists, else the home folder.
QString StartFolder(const std::string& lastFolder);

// The proposal: the entry `name` and the kind's filters in the current
// language, in StartFolder(lastFolder).
SaveProposal ProposeSave(Txt name, SavedFile kind, const std::string& lastFolder);

// Shows the dialog with ProposeSave(name, kind, files.LastFolder). When
// the user chooses a file, runs save(file) as an event handler (RunHandler:
// an error is shown in the error box); after a successful save the file's
// folder becomes files.LastFolder.
void SaveThroughDialog(UiServices& ui, QWidget* parent, FilesState& files, Txt name, SavedFile kind,
                       const std::function<void(const QString&)>& save);
