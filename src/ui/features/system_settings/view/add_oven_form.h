#pragma once

#include "core/data/models/oven/oven.h"
#include "core/data/models/store/store.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class FilledButton;
class QLabel;
class QPushButton;
class RecordChoice;
class TextInput;

// The form of an oven: description, IP address, serial number, installation date and time
// and the store. Read-only it shows an oven without Save.
class AddOvenForm : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        bool editable = true;
        QList<Store> stores;
        std::optional<Oven> initial;
        // The refusal of the save before, shown as it came.
        std::optional<QString> initialError;
    };

    AddOvenForm(Setup setup, std::function<void(Oven)> onSave, QWidget* parent = nullptr);

    TextInput* nameInput() const { return m_name; }
    TextInput* ipInput() const { return m_ip; }
    TextInput* serialInput() const { return m_serial; }
    QPushButton* dateBox() const { return m_date; }
    QPushButton* timeBox() const { return m_time; }
    // nullptr when read-only.
    RecordChoice* storeChoice() const { return m_store; }
    // nullptr when editable.
    QLabel* storeLine() const { return m_storeLine; }
    FilledButton* saveButton() const { return m_save; }
    QDateTime chosenMoment() const { return m_moment; }
    std::optional<QString> errorText() const { return m_errorText; }

private:
    QPushButton* momentBox(const QString& label, const QString& objectName);
    void fill(const Oven& oven);
    QCoro::Task<> pickDate();
    QCoro::Task<> pickTime();
    void showMoment();
    void showError(std::optional<QString> text);
    void save();

    Setup m_setup;
    std::function<void(Oven)> m_onSave;
    QDateTime m_moment = QDateTime::currentDateTime();
    std::optional<qint64> m_storeId;
    TextInput* m_name;
    TextInput* m_ip;
    TextInput* m_serial;
    QPushButton* m_date = nullptr;
    QPushButton* m_time = nullptr;
    RecordChoice* m_store = nullptr;
    QLabel* m_storeLine = nullptr;
    QLabel* m_error;
    FilledButton* m_save = nullptr;
    std::optional<QString> m_errorText;
};
