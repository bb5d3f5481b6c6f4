// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

// Gives a new widget (or action) its control name, by which the driver and
// the tests find it; returns it for the assignment.
template <class W> W* Named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

template <class W> W* Named(W* widget, const char* name) {
    return Named(widget, QString::fromLatin1(name));
}

// The same for a widget placed at a fixed position.
template <class W, class N> W* Named(W* widget, const N& name, const QRect& geometry) {
    Named(widget, name);
    widget->setGeometry(geometry);
    return widget;
}
