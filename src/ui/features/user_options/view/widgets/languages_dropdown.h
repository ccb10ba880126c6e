#pragma once

#include <QFrame>

class AppCubit;
class ThemedComboBox;

// The choice of the interface language on the mobile layout, where the application bar has
// no language menu; it always shows the current language.
class LanguagesDropdown : public QFrame {
    Q_OBJECT
public:
    explicit LanguagesDropdown(AppCubit& appCubit, QWidget* parent = nullptr);

    ThemedComboBox* comboBox() const { return m_combo; }

private:
    void showCurrentLanguage();

    AppCubit& m_appCubit;
    ThemedComboBox* m_combo;
};
