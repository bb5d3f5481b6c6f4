#pragma once

#include <QWidget>

// A page of the page control whose calculator is not built yet: it only
// carries its name, so the page control has all its pages and captions.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    PlaceholderPage(const QString& name, QWidget* parent = nullptr);
};
