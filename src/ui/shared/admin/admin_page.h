#pragma once

#include "core/l10n/app_localizations.h"

#include <QWidget>

#include <functional>
#include <optional>

class AdminTable;
class AdminTableModel;
class PageHeader;
class QLabel;
class QPushButton;
class QStackedLayout;
class QToolButton;

// The frame every administration page shares: the header with its editing lock; while the
// page loads, a panel with a progress indicator; then the panel with the list title, the
// action row (optional Export and View, Edit, Delete, Add), a line for a failure's text and
// the table. The page decides what the actions do and when they are enabled.
class AdminPage : public QWidget {
    Q_OBJECT
public:
    using Text = std::function<QString(const AppLocalizations&)>;

    struct Config {
        QString objectName;
        Text title;
        Text subtitle;
        Text listTitle;
        Text addText;
        bool hasExport = false;
        bool hasView = false;
        int headerHeight = 32;
        int rowHeight = 64;
    };

    struct Actions {
        bool exportCsv = false;
        bool view = false;
        bool edit = false;
        bool remove = false;
        bool add = false;
    };

    AdminPage(Config config, AdminTableModel* model, QWidget* parent = nullptr);

    void showLoading(bool loading);
    bool isLoadingShown() const;
    void setEditingEnabled(bool enabled);
    void setActions(const Actions& actions);
    // The text of a failed load, delete or reload; none hides the line.
    void showFailure(const std::optional<QString>& text);
    // Narrow windows: no subtitle, the View action.
    void setMobile(bool mobile);

    PageHeader* header() const { return m_header; }
    AdminTable* table() const { return m_table; }
    QToolButton* exportButton() const { return m_export; }
    QToolButton* viewButton() const { return m_view; }
    QToolButton* editButton() const { return m_edit; }
    QToolButton* deleteButton() const { return m_delete; }
    QPushButton* addButton() const { return m_add; }
    QLabel* failureLabel() const { return m_failure; }
    QLabel* listTitleLabel() const { return m_listTitle; }

signals:
    void lockPressed();
    void exportPressed();
    void viewPressed();
    void editPressed();
    void deletePressed();
    void addPressed();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildLoading();
    QWidget* buildContent(AdminTableModel* model);
    QToolButton* iconButton(const QString& objectName, const QString& asset, const QString& label);
    void applyTexts();

    Config m_config;
    bool m_mobile = false;
    PageHeader* m_header;
    QStackedLayout* m_panels;
    QWidget* m_loading = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_listTitle = nullptr;
    QToolButton* m_export = nullptr;
    QToolButton* m_view = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_delete = nullptr;
    QPushButton* m_add = nullptr;
    QLabel* m_failure = nullptr;
    AdminTable* m_table = nullptr;
};
