#pragma once

#include "ui/features/login/view/forms/select_form_config.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class AppScope;
class DropdownInput;
class FormControl;
class LayoutModeWatcher;
class Navigator;
class QLabel;
class QPushButton;
class QStackedLayout;

// A login step that picks one entry of a list holder: the region, retail-chain and store
// steps. It shows, by precedence, a log-out offer without the permission, a loading
// message, the empty-list message or the drop-down with Back and Next.
class SelectForm : public QWidget {
    Q_OBJECT
public:
    enum class Variant { NoPermission, Loading, Empty, List };

    // Next stays held until the handler has ended: a second press would run a second
    // re-login or open a second frame.
    using NextHandler = std::function<QCoro::Task<>(qint64 id)>;
    using BackHandler = std::function<void()>;

    Variant variant() const;
    std::optional<qint64> chosenId() const { return m_chosenId; }
    // Opens the creation of a new entry; without one the empty list offers no create button.
    void setCreateHandler(std::function<void()> onCreate);

protected:
    SelectForm(AppScope& scope, Navigator& navigator, SelectFormConfig config, NextHandler onNext,
               BackHandler onBack, QWidget* parent);

    void changeEvent(QEvent* event) override;

private:
    QWidget* buildNoPermission();
    QWidget* buildLoading();
    QWidget* buildEmpty();
    QWidget* buildList();
    QPushButton* backButton(QWidget* parent);
    void render();
    void showEntries(const QList<SelectFormEntry>& entries);
    void choose(std::optional<qint64> id);
    QCoro::Task<> advance(qint64 id);
    QCoro::Task<> goBack();
    QCoro::Task<> logOut();

    AppScope& m_scope;
    Navigator& m_navigator;
    SelectFormConfig m_config;
    NextHandler m_onNext;
    BackHandler m_onBack;
    std::function<void()> m_onCreate;
    LayoutModeWatcher* m_layoutMode;
    QStackedLayout* m_variants;
    QWidget* m_pages[4] = {};
    QLabel* m_notAssigned = nullptr;
    QPushButton* m_logout = nullptr;
    QLabel* m_loadingTitle = nullptr;
    QLabel* m_loadingText = nullptr;
    QLabel* m_emptyText = nullptr;
    QPushButton* m_emptyBack = nullptr;
    QPushButton* m_create = nullptr;
    QLabel* m_listTitle = nullptr;
    FormControl* m_dropdownControl = nullptr;
    DropdownInput* m_dropdown = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QList<SelectFormEntry> m_shownEntries;
    std::optional<qint64> m_chosenId;
    bool m_advancing = false; // while the Next handler runs
};
