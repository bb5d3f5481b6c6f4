/*
 * Sets the object name only; the page has no controls.
 */
#include "gui/placeholderpage.h"

PlaceholderPage::PlaceholderPage(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}
