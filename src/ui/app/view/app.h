#pragma once

#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>

class AppRouter;
class AppScope;
class LanguageSwitch;
class OvenCommunicationListener;
class QNetworkAccessManager;
class QTimer;

// The root window: owns the network manager that every HttpClient shares (registered in the
// ServiceRegistry), the state holders' scope and the router, follows the language of
// AppCubit, and before it lets itself be closed asks about edits not uploaded and stops the
// oven library.
class App : public QWidget {
    Q_OBJECT
public:
    explicit App(QWidget* parent = nullptr);
    ~App() override;

    AppScope& scope() const { return *m_scope; }
    AppRouter& router() const { return *m_router; }
    OvenCommunicationListener& listener() const { return *m_listener; }
    LanguageSwitch& languageSwitch() const { return *m_languageSwitch; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void holdSettledLeastSize();
    QCoro::Task<> shutDown();
    void showTitle(const QString& languageCode);

    std::shared_ptr<QNetworkAccessManager> m_network;
    AppScope* m_scope;
    AppRouter* m_router;
    OvenCommunicationListener* m_listener;
    LanguageSwitch* m_languageSwitch;
    QTimer* m_leastSizeHold;
    bool m_shutDownDone = false;
    bool m_shuttingDown = false;
};
