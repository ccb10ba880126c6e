/*
 * Redirects the environment variables of the test process into a temporary folder on construction
 * and puts HOME back on destruction.
 */
#include "test_environment.h"

#include <QDir>
#include <QStandardPaths>

// HOME is read in the initialiser list, so the old value is kept before the body overwrites it.
TestEnvironment::TestEnvironment()
    : m_previousHome(qgetenv("HOME")) {
    const QString root = m_home.path();
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/.cache").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (root + "/Documents").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
}

TestEnvironment::~TestEnvironment() {
    qputenv("HOME", m_previousHome);
}

QString TestEnvironment::fixturePath(const QString& name) {
    return QDir(qEnvironmentVariable("KMV_TEST_FIXTURES")).filePath(name);
}
