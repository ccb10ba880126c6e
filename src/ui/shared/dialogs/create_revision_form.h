#pragma once

#include <QWidget>

class FilledButton;
class TextInput;

// The name of a new revision: at most 12 characters, with the typed count shown. "Save"
// stays disabled while the name is blank, so a blank name is never handed on.
class CreateRevisionForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int maximumNameLength = 12;

    explicit CreateRevisionForm(QWidget* parent = nullptr);

    // The typed name without surrounding blanks.
    QString name() const;
    TextInput* nameInput() const { return m_name; }
    FilledButton* saveButton() const { return m_save; }

signals:
    void saved(const QString& name);

private:
    TextInput* m_name;
    FilledButton* m_save;
};
