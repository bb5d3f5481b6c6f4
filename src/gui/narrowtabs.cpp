// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/narrowtabs.h"

#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The room left and right of a tab's caption, pixels.
constexpr int kTabSpace = 12;

class NarrowTabStyle : public QProxyStyle {
public:
    explicit NarrowTabStyle(QObject* owner) { setParent(owner); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return kTabSpace;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void UseNarrowTabs(QTabWidget* tabs) {
    tabs->tabBar()->setStyle(new NarrowTabStyle(tabs));
}
