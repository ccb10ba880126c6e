/*
 * Builds and takes down the surroundings of a file button test. setUp registers the configuration
 * and the scripted file dialogs, then shows a window with the four buttons in one row. tearDown
 * first lets waiting handlers finish, then destroys what setUp made.
 */
#include "file_export_screens_test_case.h"

#include <QCoreApplication>

void FileExportScreensTestCase::setUp() {
    QLocale::setDefault(QLocale(QLocale::English));
    const auto config = EnvironmentConfig::parse(configuration(backend().baseUrl()), "test");
    QVERIFY2(config.ok(), qPrintable(config.error));
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
    m_files = ScriptedFileDialogService::install();
    m_folder = std::make_unique<QTemporaryDir>();

    m_window = std::make_unique<QWidget>();
    m_window->resize(1280, 800);
    m_scope = new AppScope(m_window.get());
    m_exportRecipes = new ExportRecipesFileButton(*m_scope, [this](QWidget* context) {
        return buildHandleSaveRecipesFile(context, *m_scope)();
    });
    m_exportSettings = new ExportSettingsFileButton(*m_scope, [this](QWidget* context) {
        return buildHandleSaveSettingsFile(context, *m_scope)();
    });
    m_importRecipes = new ImportRecipesFileButton(*m_scope);
    m_importSettings = new ImportSettingsFileButton(*m_scope);
    // Adding the buttons to the window's layout makes the window their parent, so resetting
    // m_window deletes them too.
    auto* row = new QHBoxLayout(m_window.get());
    for (QWidget* button :
         {static_cast<QWidget*>(m_exportRecipes), static_cast<QWidget*>(m_exportSettings),
          static_cast<QWidget*>(m_importRecipes), static_cast<QWidget*>(m_importSettings)})
        row->addWidget(button, 0, Qt::AlignTop);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void FileExportScreensTestCase::tearDown() {
    // A handler whose last dialog was just answered resumes in a later turn: let it end here,
    // or the last test of the run leaves it waiting.
    QCoreApplication::processEvents();
    // The window goes first, while the file dialogs and the folder that its handlers work with
    // still exist.
    m_window.reset();
    m_files.reset();
    m_folder.reset();
}
