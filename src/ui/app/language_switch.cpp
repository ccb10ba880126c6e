#include "ui/app/language_switch.h"

#include "core/app/cubit/app_cubit.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

LanguageSwitch::LanguageSwitch(AppCubit& appCubit, QObject* parent)
    : QObject(parent)
    , m_appCubit(appCubit) {
    connect(&m_appCubit, &CubitBase::stateChanged, this, &LanguageSwitch::apply);
    apply();
}

// Choosing the current language again changes nothing.
void LanguageSwitch::apply() {
    const QString code = m_appCubit.state().languageCode();
    if (code == m_languageCode)
        return;
    m_languageCode = code;
    QLocale::setDefault(m_appCubit.state().locale);
    installToolkitTexts(m_appCubit.state().locale);
    emit languageChanged(code);
}

// Installing a translator also sends LanguageChange to every widget, but an empty one (the
// toolkit's English) sends nothing; then, as without a translator for this language, the
// widgets are told directly.
void LanguageSwitch::installToolkitTexts(const QLocale& locale) {
    if (m_toolkitTranslator) {
        QCoreApplication::removeTranslator(m_toolkitTranslator);
        delete m_toolkitTranslator;
        m_toolkitTranslator = nullptr;
    }
    auto* translator = new QTranslator(this);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // By the locale, so that Portuguese finds its Brazilian file; Swedish has only the
    // older catalogue of the whole toolkit.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        m_toolkitTranslator = translator;
        if (!translator->isEmpty())
            return;
    } else {
        delete translator;
    }
    QEvent change(QEvent::LanguageChange);
    for (QWidget* widget : QApplication::allWidgets())
        QCoreApplication::sendEvent(widget, &change);
}
