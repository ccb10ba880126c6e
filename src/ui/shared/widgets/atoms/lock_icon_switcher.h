#pragma once

#include <QToolButton>

#include <optional>

// The padlock beside a page title: open while editing is enabled, closed otherwise. It is
// always pressable; its owner decides whether a press really changes the editing state.
class LockIconSwitcher : public QToolButton {
    Q_OBJECT
public:
    explicit LockIconSwitcher(std::optional<bool> editingEnabled, QWidget* parent = nullptr);

    void setEditingEnabled(std::optional<bool> editingEnabled);
    bool showsOpenLock() const { return m_editingEnabled.value_or(false); }

private:
    std::optional<bool> m_editingEnabled;
};
