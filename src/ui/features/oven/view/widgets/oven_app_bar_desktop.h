#pragma once

#include "core/data/models/region/region.h"
#include "core/data/models/retail_chain/retail_chain.h"
#include "core/data/models/store/store.h"
#include "ui/features/oven/view/widgets/bar_text_room.h"
#include "ui/shared/navigation/route_entry.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class AppScope;
class LanguageMenuButton;
class OvenDeviceDropdown;
class QHBoxLayout;
class QLabel;
class QToolButton;
class SelectionLabel;

// The desktop bar: the product name, the user's region, retail chain and store, the
// current oven, the manual of the current page, the language and the way to the user
// options. A narrow window cuts its longest texts first and keeps the title and the icons
// whole.
class OvenAppBarDesktop : public QWidget {
    Q_OBJECT
public:
    // routes: the frame's child routes, whose manual pages the manual button opens.
    OvenAppBarDesktop(AppScope& scope, QList<RouteEntry> routes, QWidget* parent = nullptr);

    // Taken once, shortly after the bar is first shown; none until then.
    const std::optional<Region>& region() const { return m_region; }
    const std::optional<RetailChain>& retailChain() const { return m_retailChain; }
    const std::optional<Store>& store() const { return m_store; }
    bool scopeLookedUp() const { return m_scopeLookedUp; }
    QList<SelectionLabel*> selectionLabels() const;

    QToolButton* manualButton() const { return m_manual; }
    QToolButton* userButton() const { return m_user; }
    LanguageMenuButton* languageButton() const { return m_language; }
    OvenDeviceDropdown* deviceDropdown() const { return m_devices; }

signals:
    void childRequested(const QString& childPath);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void showUser();
    void fitToWidth();
    QList<BarTextRoom> barParts() const;
    int wholePartsWidth() const;
    void showParts(const QList<int>& widths);
    void lookUpScope();
    void showScopeLabels();
    QCoro::Task<> openManual();

    AppScope& m_scope;
    QList<RouteEntry> m_routes;
    QLabel* m_title;
    QHBoxLayout* m_scopeRow;
    QLabel* m_deviceLabel;
    QLabel* m_deviceColon;
    OvenDeviceDropdown* m_devices;
    QToolButton* m_manual;
    LanguageMenuButton* m_language;
    QToolButton* m_user;
    std::optional<Region> m_region;
    std::optional<RetailChain> m_retailChain;
    std::optional<Store> m_store;
    // As the bar shows them when there is room.
    QString m_deviceCaption;
    QString m_userName;
    // Of each scope label, in bar order, its place in the order of leaving a narrow bar.
    QList<int> m_scopeHideOrders;
    bool m_scopeLookupStarted = false;
    bool m_scopeLookedUp = false;
};
