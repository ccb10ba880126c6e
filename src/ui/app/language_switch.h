#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

class AppCubit;
class QTranslator;

// The application's language switch: follows AppCubit's locale with the default locale and
// the toolkit's own standard texts, and lets every widget hear of the change, so that pages
// re-label in place. The root owns the one switch of the run.
class LanguageSwitch : public QObject {
    Q_OBJECT
public:
    explicit LanguageSwitch(AppCubit& appCubit, QObject* parent = nullptr);

    QString languageCode() const { return m_languageCode; }

signals:
    void languageChanged(const QString& languageCode);

private:
    void apply();
    void installToolkitTexts(const QLocale& locale);

    AppCubit& m_appCubit;
    QTranslator* m_toolkitTranslator = nullptr;
    QString m_languageCode;
};
